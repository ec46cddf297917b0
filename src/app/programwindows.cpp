/*
 * Creates the program's six windows, the main window first, and records each one in creation
 * order. Each later window is built with the main window's context and the main window itself, and
 * the main window learns of each one through its attach and set calls. The profile editor takes
 * the main window's profile names, and the size form takes the editor's video rows, so this order
 * must hold.
 */
#include "app/programwindows.h"

#include "about/aboutform.h"
#include "app/mainform.h"
#include "completion/countdownform.h"
#include "prefs/settingform.h"
#include "profiles/opsettingform.h"
#include "profiles/sizeform.h"

// Takes ownership in the slot and records the raw pointer. The returned pointer stays valid while
// the slot holds the window.
template <typename Window> Window* ProgramWindows::keep(std::unique_ptr<Window>& slot, std::unique_ptr<Window> window)
{
    slot = std::move(window);
    m_creationOrder.push_back(slot.get());
    return slot.get();
}

ProgramWindows::ProgramWindows(const QString& appDir, const QStringList& arguments, const PreviewMediaFactory& media)
{
    TMainForm* main = keep(m_mainForm, std::make_unique<TMainForm>(appDir, arguments, media));
    const AppContext& context = main->context();
    TSettingForm* settings = keep(
        m_settingForm, std::make_unique<TSettingForm>(context, main->preferences(), main, main->preferenceControls()));
    main->attachSettingForm(settings);
    TCountDownForm* countDown = keep(m_countDownForm, std::make_unique<TCountDownForm>(context, main));
    main->setCountDownForm(countDown);
    // The countdown reaches the main window's return to idle only through this callback.
    countDown->setReturnToIdle([main] { main->ReturnToIdle(); });
    main->setAboutForm(keep(m_aboutForm, std::make_unique<TAboutForm>(context, main)));
    TopSettingForm* editor =
        keep(m_opSettingForm, std::make_unique<TopSettingForm>(context, main, main->profileNames()));
    TSizeForm* sizeForm =
        keep(m_sizeForm, std::make_unique<TSizeForm>(context, main, editor->model().rows(ProfileGrid::Video)));
    // Each customSizeChosen signal brings the size form up, raised and active.
    QObject::connect(editor, &TopSettingForm::customSizeChosen, sizeForm, [sizeForm] {
        sizeForm->show();
        sizeForm->raise();
        sizeForm->activateWindow();
    });
    main->attachProfileEditor(editor);
}

ProgramWindows::~ProgramWindows()
{
    // Resets in reverse of creation, so the main window goes last.
    m_sizeForm.reset();
    m_opSettingForm.reset();
    m_aboutForm.reset();
    m_countDownForm.reset();
    m_settingForm.reset();
    m_mainForm.reset();
}
