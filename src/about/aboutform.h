#pragma once

#include "platform/appcontext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutForm;
}

// The program's name and version, the maker's notice and a link to the user's guide.
class TAboutForm final : public QDialog
{
    Q_OBJECT

public:
    TAboutForm(const AppContext& context, QWidget* mainWindow);
    ~TAboutForm() override;

    // What the guide's link opens: the guide the program ships, wherever it found it, as a file:// address.
    QString guideAddress() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void btnOKClick();
    void Label8Click();
    // Labels size themselves to their texts; the version line grows to the left, under the program's name.
    void fitLabels();

    const AppContext& m_context;
    std::unique_ptr<Ui::TAboutForm> m_ui;
};
