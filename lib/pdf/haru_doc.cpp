/*
 * Creates a libharu document, collects the errors reported while it is built and returns the
 * finished bytes. The callback only records, so a failure surfaces when the caller next runs
 * check() or asks failed(). Both check() and save() leave the error state cleared when they throw.
 */
#include "pdf/haru_doc.h"

#include "fehler/fehler.h"

HaruDoc::HaruDoc()
{
    m_doc = HPDF_New(&HaruDoc::onError, this);
    if (!m_doc)
        throw Fehler(QStringLiteral("Das PDF-Dokument konnte nicht angelegt werden (zu wenig Speicher)."));
    // libharu decides a stream's filter when the stream is made: a font file,
    // CMap or ToUnicode map loaded before this would stay uncompressed.
    HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
}

HaruDoc::~HaruDoc()
{
    HPDF_Free(m_doc);
}

void HaruDoc::onError(HPDF_STATUS error, HPDF_STATUS detail, void* self)
{
    auto* doc = static_cast<HaruDoc*>(self);
    // The first error stays until cleared, so the message names the original failure and not its
    // consequences.
    if (doc->m_error == HPDF_OK) {
        doc->m_error = error;
        doc->m_detail = detail;
    }
}

void HaruDoc::check(const QString& step)
{
    if (m_error == HPDF_OK)
        return;
    const QString message =
        QStringLiteral("Das PDF-Dokument konnte nicht erstellt werden (%1, libharu-Fehler 0x%2/%3).")
            .arg(step)
            .arg(m_error, 4, 16, QLatin1Char('0'))
            .arg(m_detail);
    // Clearing zeroes both codes, so the message has to be built before this.
    clearError();
    throw Fehler(message);
}

void HaruDoc::check(const QString& step, HPDF_STATUS status)
{
    if (status != HPDF_OK && m_error == HPDF_OK) {
        m_error = status;
        m_detail = HPDF_OK;
    }
    check(step);
}

void HaruDoc::clearError()
{
    m_error = HPDF_OK;
    m_detail = HPDF_OK;
    HPDF_ResetError(m_doc);
}

QByteArray HaruDoc::save()
{
    HPDF_SaveToStream(m_doc);
    check(QStringLiteral("Speichern"));
    QByteArray bytes;
    bytes.reserve(int(HPDF_GetStreamSize(m_doc)));
    HPDF_ResetStream(m_doc);
    HPDF_BYTE buffer[65536];
    for (;;) {
        // Capacity going in, bytes read coming out; it must be set afresh each round.
        HPDF_UINT32 size = sizeof(buffer);
        const HPDF_STATUS status = HPDF_ReadFromStream(m_doc, buffer, &size);
        // Appended before the status is examined, because the last bytes can arrive together with
        // the end-of-stream status.
        bytes.append(reinterpret_cast<const char*>(buffer), int(size));
        if (status == HPDF_STREAM_EOF)
            break;
        // A successful read of zero bytes would otherwise repeat forever.
        if (status != HPDF_OK || size == 0) {
            clearError();
            throw Fehler(
                QStringLiteral("Das PDF-Dokument konnte nicht ausgegeben werden (libharu-Fehler 0x%1).")
                    .arg(status, 4, 16, QLatin1Char('0')));
        }
    }
    // Reaching the end of the stream is reported as an error as well; it is none.
    clearError();
    return bytes;
}
