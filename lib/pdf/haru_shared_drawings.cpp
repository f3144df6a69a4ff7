#include "pdf/haru_shared_drawings.h"

namespace {

template <typename T> void append(QByteArray& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

QByteArray HaruSharedDrawings::key(const Drawing& drawing)
{
    // Exactly what reaches the stream: libharu writes its numbers as
    // HPDF_REAL, so points that agree there draw the same.
    QByteArray bytes;
    for (const Path& path : drawing) {
        append(bytes, qint32(path.points.size()));
        append(bytes, path.closed);
        append(bytes, path.paint.mode);
        append(bytes, HPDF_REAL(path.paint.color.red));
        append(bytes, HPDF_REAL(path.paint.color.green));
        append(bytes, HPDF_REAL(path.paint.color.blue));
        append(bytes, HPDF_REAL(path.paint.lineWidth));
        for (const QPointF& point : path.points) {
            append(bytes, HPDF_REAL(point.x()));
            append(bytes, HPDF_REAL(point.y()));
        }
    }
    return bytes;
}

HPDF_Dict HaruSharedDrawings::find(const Drawing& drawing) const
{
    return m_streams.value(key(drawing), nullptr);
}

void HaruSharedDrawings::remember(const Drawing& drawing, HPDF_Dict stream)
{
    m_streams.insert(key(drawing), stream);
}

HPDF_STATUS HaruSharedDrawings::putBeneath(HPDF_Page page, HPDF_Dict shared, HPDF_Dict own)
{
    // libharu's own HPDF_Page_Insert_Shared_Content_Stream appends the shared
    // stream after the page's and opens a further, empty one: two streams a
    // page more than needed, and the drawing above the text. The contents
    // array is built here instead, with libharu's object functions.
    HPDF_Array contents = HPDF_Array_New(page->mmgr);
    if (!contents)
        return HPDF_Error_GetCode(page->error);
    HPDF_STATUS status = HPDF_Array_Add(contents, shared);
    if (status == HPDF_OK)
        status = HPDF_Array_Add(contents, own);
    if (status != HPDF_OK) {
        HPDF_Array_Free(contents);
        return status;
    }
    // Replaces the page's former contents entry and frees it; the streams it
    // named belong to the document and stay.
    return HPDF_Dict_Add(page, "Contents", contents);
}
