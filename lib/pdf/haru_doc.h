#pragma once

#include <QByteArray>
#include <QString>
#include <hpdf.h>

// Owns one libharu document, every stream of it compressed. libharu reports failures through a callback;
// they are recorded here and turned into Fehler by check(), never thrown
// through libharu's C frames.
class HaruDoc {
public:
    HaruDoc();
    ~HaruDoc();
    HaruDoc(const HaruDoc&) = delete;
    HaruDoc& operator=(const HaruDoc&) = delete;

    HPDF_Doc handle() const { return m_doc; }
    bool failed() const { return m_error != HPDF_OK; }
    // Throws Fehler when libharu reported a failure since the last check.
    void check(const QString& step);
    // The same, also for a status a libharu call returned without calling
    // the handler, as its object and content stream functions do.
    void check(const QString& step, HPDF_STATUS status);
    // Forgets a reported failure that the caller turns into its own message.
    void clearError();
    QByteArray save();

private:
    static void onError(HPDF_STATUS error, HPDF_STATUS detail, void* self);

    HPDF_Doc m_doc = nullptr;
    HPDF_STATUS m_error = HPDF_OK;
    HPDF_STATUS m_detail = HPDF_OK;
};
