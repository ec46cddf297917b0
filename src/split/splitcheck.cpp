/*
 * Turns a failed pre-start check into the content of the message that refuses the job: a
 * translated caption, a translated text and the name of the control to focus. The strings are
 * marked with QT_TRANSLATE_NOOP so the translation tools collect them, and refusal() translates
 * them at run time under the same SplitCheck context.
 */
#include "split/splitcheck.h"

#include <QCoreApplication>

namespace {

// The caption and the text are marked for translation where refusalFor() names them.
SplitRefusal refusal(const char* caption, const char* text, const char* focus = "")
{
    // The focus name is Latin-1 text passed on untranslated; the default empty string means no
    // control takes the focus.
    return {QCoreApplication::translate("SplitCheck", caption), QCoreApplication::translate("SplitCheck", text),
            QString::fromLatin1(focus)};
}

} // namespace

SplitRefusal refusalFor(SplitCheck check)
{
    switch (check) {
    case SplitCheck::SourceFile:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid File"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please specify a valid input video file."), "edtSource");
    // The start, end and range refusals name no control, so their focus stays empty.
    case SplitCheck::StartTime:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid Start Time"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please varify the Start Time you selected."));
    case SplitCheck::EndTime:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid End Time"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please varify the End Time you selected."));
    case SplitCheck::Range:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid Time"),
                       QT_TRANSLATE_NOOP("SplitCheck", "The End Time should be later than the Start Time."));
    case SplitCheck::Sections:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid Section"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please specify a valid section quantity."), "edtSectionQty");
    case SplitCheck::PieceLength:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid Piece Length"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please specify a valid piece length in seconds."),
                       "edtPieceLength");
    case SplitCheck::Profile:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid Output Path"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please select a valid output profile."), "cmbProfile");
    case SplitCheck::OutputFolder:
        return refusal(QT_TRANSLATE_NOOP("SplitCheck", "Invalid Output Path"),
                       QT_TRANSLATE_NOOP("SplitCheck", "Please specify a valid output path."), "edtOutputDir");
    }
    // Reached only for a value outside the enumerators, which gets an empty refusal.
    return {};
}
