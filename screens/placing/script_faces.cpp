// SPDX-FileCopyrightText: 2026 The Quillaby developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "script_faces.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>

#include "translations.h"

namespace screens {

namespace {

bool asked = true;

// The languages whose script Qt's own choice of face draws in a style its readers do
// not read, and the face they do (from fonts-noto-core): Urdu in Nastaliq rather than
// a Kufi or a Naskh, and Gujarati and Kannada, for which fontconfig names a serif face
// first, in the sans serif the game's other scripts are drawn in.
QString faceOf(const QString& language) {
    static const QHash<QString, QString> faces = {
        {QStringLiteral("ur"), QStringLiteral("Noto Nastaliq Urdu")},
        {QStringLiteral("gu"), QStringLiteral("Noto Sans Gujarati")},
        {QStringLiteral("kn"), QStringLiteral("Noto Sans Kannada")}};
    return asked ? faces.value(language) : QString();
}

// The face first, for the script's letters (and the digits and stops the face has),
// then the font's own families for everything the face lacks.
QStringList familiesWith(const QString& face, const QFont& font) {
    QStringList families = font.families();
    if (families.isEmpty()) {
        families << font.family();
    }
    families.removeAll(face);
    families.prepend(face);
    return families;
}

// Only the families are the window's own: the size and everything else are the
// desktop's font's, as for any window.
void setWindowFamilies(QWidget* window, const QString& face) {
    QFont font = QApplication::font();
    font.setFamilies(familiesWith(face, font));
    font.setResolveMask(QFont::FamiliesResolved);
    window->setFont(font);
}

// A window with a font of its own hears nothing of a change of the desktop's font; the
// application does, and the window takes the new font with the face before it.
class DesktopFontFollower final : public QObject {
public:
    DesktopFontFollower(QWidget* window, QString face)
        : QObject(window), window_(window), face_(std::move(face)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationFontChange &&
            watched == QCoreApplication::instance()) {
            setWindowFamilies(window_, face_);
        }
        return false;
    }

private:
    QWidget* window_;
    QString face_;
};

}  // namespace

QFont inScriptFace(QFont font) {
    const QString face = faceOf(runtime::languageInUse());
    if (!face.isEmpty()) {
        font.setFamilies(familiesWith(face, font));
    }
    return font;
}

void followScriptFaces(QWidget* window) {
    const QString face = faceOf(runtime::languageInUse());
    if (face.isEmpty()) {
        return;
    }
    setWindowFamilies(window, face);
    new DesktopFontFollower(window, face);
}

void askForScriptFaces(bool ask) {
    asked = ask;
}

}  // namespace screens
