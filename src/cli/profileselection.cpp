/*
 * Applies the --set choices to a loaded profile, turns the result into encoder switches and an
 * output extension, and words the message for an unknown profile. selectProfile loads the profile
 * into a ProfileModel, runs choose for each choice in the given order, then builds the switches
 * from the changed model. choose throws ProfileChoiceError when a parameter is absent from every
 * grid or refuses the text.
 */
#include "cli/profileselection.h"

#include "cli/profilechoiceerror.h"
#include "profiles/profilemodel.h"
#include "profiles/profileswitches.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

void choose(ProfileModel& model, const ParameterChoice& choice)
{
    // The first grid that holds the parameter decides, and later grids are not tried even when it
    // refuses the text.
    for (ProfileGrid grid : kProfileGrids) {
        const ValueListRows& rows = model.rows(grid);
        const int row = rows.findRow(choice.parameter);
        if (row < 0)
            continue;
        if (model.chooseShownText(grid, choice.parameter, choice.text))
            return;
        QString text = QCoreApplication::translate("ProfileSelection", "The parameter \"%1\" cannot show \"%2\".")
                           .arg(rows.name(row), choice.text);
        // Only a pick list has a fixed set of texts to offer in the message.
        if (rows.style(row) == ValueListRows::EditStyle::PickList)
            text += QCoreApplication::translate("ProfileSelection", " It shows one of: ") +
                    rows.pickList(row).join(QStringLiteral(", ")) + QLatin1Char('.');
        throw ProfileChoiceError(text);
    }
    throw ProfileChoiceError(
        QCoreApplication::translate("ProfileSelection", "The profile has no parameter \"%1\".").arg(choice.parameter));
}

} // namespace

ProfileSelection selectProfile(const QString& profilePath, const QList<ParameterChoice>& choices)
{
    ProfileModel model;
    // A profile that fails to load gives empty switches and extension, not an error.
    if (!model.LoadProfile(profilePath))
        return {};
    for (const ParameterChoice& choice : choices)
        choose(model, choice);
    ProfileSelection selection;
    BuildProfileSwitches(profilePath, model, selection.switches);
    selection.outputExt = model.OutputExt();
    return selection;
}

QString unknownProfileText(const QString& name, const QStringList& names, const QStringList& folders)
{
    QString text = name.isEmpty()
                       ? QString()
                       : QCoreApplication::translate("ProfileSelection", "There is no profile \"%1\". ").arg(name);
    // With no profiles at all, the folders searched are named instead of an empty list.
    if (names.isEmpty())
        return text + QCoreApplication::translate("ProfileSelection", "There are no profiles in %1.")
                          .arg(folders.join(QCoreApplication::translate("ProfileSelection", " or ")));
    text += QCoreApplication::translate("ProfileSelection", "The profiles are:");
    for (const QString& profile : names)
        text += QStringLiteral("\n  ") + profile;
    return text;
}
