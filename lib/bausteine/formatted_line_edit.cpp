#include "bausteine/formatted_line_edit.h"

#include "bausteine/formatter_validator.h"

#include <QEvent>

namespace {

// The events through which a user changes a line edit's text. Context menu
// covers its Paste, Cut, Delete and Undo entries; the mouse release covers the
// middle-button paste of the X11 selection; the mouse move covers dragging
// selected text out of the field, which removes it once it is dropped elsewhere.
bool isUserEditEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

FormattedLineEdit::FormattedLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    m_validator =
        new FormatterValidator([this](const FieldValue& proposed) { return formatChange(proposed); }, this);
    setValidator(m_validator);
    // A drop first moves the cursor to where it lands and then inserts there;
    // the formatter must see that cursor as the one before the edit.
    const auto followCursor = [this] {
        if (m_inUserEdit && text() == m_before.text)
            m_before = fieldValue();
    };
    connect(this, &QLineEdit::cursorPositionChanged, this, followCursor);
    connect(this, &QLineEdit::selectionChanged, this, followCursor);
}

FormattedLineEdit::~FormattedLineEdit() = default;

void FormattedLineEdit::setFormatter(std::shared_ptr<TextInputFormatter> formatter)
{
    m_formatter = std::move(formatter);
}

FieldValue FormattedLineEdit::fieldValue() const
{
    const int cursor = cursorPosition();
    if (!hasSelectedText())
        return FieldValue::at(text(), cursor);
    const int start = selectionStart();
    const int end = start + int(selectedText().size());
    const int anchor = cursor == start ? end : start;
    return {text(), {anchor, cursor}};
}

bool FormattedLineEdit::event(QEvent* event)
{
    if (!isUserEditEvent(event->type()) || m_inUserEdit)
        return QLineEdit::event(event);

    m_inUserEdit = true;
    m_focusAtStart = hasFocus();
    m_before = fieldValue();
    m_lastResult.reset();
    const bool handled = QLineEdit::event(event);
    m_inUserEdit = false;

    // The validator can only place a cursor; a refused edit also gets back the
    // selection it had.
    if (m_lastResult && m_lastResult->text == text() && m_lastResult->selection != fieldValue().selection)
        applySelection(m_lastResult->selection);
    m_lastResult.reset();
    return handled;
}

FieldValue FormattedLineEdit::formatChange(const FieldValue& proposed)
{
    // Texts the program sets, and the checks Qt makes of the current text
    // (for example on Return), pass unchanged.
    if (!m_inUserEdit || !m_formatter || proposed.text == m_before.text)
        return proposed;
    // A key that takes the focus away (Tab, an Enter that moves on) lets the
    // program set the text of the field it leaves: that is no typing.
    if (m_focusAtStart && !hasFocus())
        return proposed;
    // The second call for the text this formatter just gave.
    if (m_lastResult && proposed.text == m_lastResult->text)
        return *m_lastResult;

    FieldValue result;
    try {
        result = m_formatter->formatEditUpdate(m_before, proposed);
    } catch (...) {
        // A formatter that fails refuses the edit; the user keeps the text.
        result = m_before;
    }
    const int length = int(result.text.size());
    result.selection.baseOffset = std::clamp(result.selection.baseOffset, 0, length);
    result.selection.extentOffset = std::clamp(result.selection.extentOffset, 0, length);
    m_lastResult = result;
    // An event can make several changes (a drag inside the field removes, then
    // inserts); each builds on what the one before it left.
    m_before = result;
    return result;
}

void FormattedLineEdit::applySelection(const TextSelection& selection)
{
    const int length = int(text().size());
    const int base = std::clamp(selection.baseOffset, 0, length);
    const int extent = std::clamp(selection.extentOffset, 0, length);
    if (base == extent)
        setCursorPosition(extent);
    else
        setSelection(base, extent - base);
}
