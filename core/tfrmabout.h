#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TMainForm;

// Credits that scroll upwards in a loop under the program's picture. Hidden until started.
class TSecretPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TSecretPanel(QWidget *parent = nullptr);
    QStringList Lines;
    QPixmap Glyph;
    bool Active() const { return m_timer.isActive(); }
    void Play();
    void Stop();

signals:
    void StartPlay();
    void StopPlay();
    void DblClick();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    QTimer m_timer;
    int m_offset = 0;
};

// The About box: program name, version, links, and the credits behind the program icon.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    QGroupBox *grpMAIN = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *lblHlavni = nullptr;
    QLabel *lblAUTOR = nullptr;
    QLabel *lblEmail = nullptr;
    QLabel *lblHomepage = nullptr;
    QGroupBox *grpHOSTING = nullptr;
    QLabel *lblHOSTING = nullptr;
    QLabel *lblCorvel = nullptr;
    QLabel *Image1 = nullptr;
    TSecretPanel *SecretPanel1 = nullptr;
    QPushButton *OKButton = nullptr;

    // Opens an address with the desktop's handler; the result is not examined. Replaceable.
    static std::function<void(const QString &)> OpenLink;

    void ProgramIconDblClick();
    void SecretPanel1DblClick();
    void OKButtonClick();
    void lblEmailClick();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void reject() override;

private:
    // The constructor's parts, top to bottom.
    QGroupBox *buildProgramGroup();
    QGroupBox *buildHostingGroup();
    QPushButton *buildOKButton();
    void FormCreate();
};

// "O pro&gramu...", the tray item "O programu..." and the tool button "O programu": the
// About box, shown modally, then freed.
void AboutItem1Click(TMainForm *form);
