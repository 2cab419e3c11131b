#pragma once
// Choosing the card size by hand: one of the face file's own sizes ("Native size:", list
// 1036, "Set #k: w x h") or a width and height of the player's ("Custom size:", fields 1037
// and 1038, each from kMinSide to kMaxSide pixels). Only the chosen option's controls are
// enabled; which option was chosen last is remembered for the rest of the run. OK hands back
// the request and sets "minsize" and "maxsize" to 0.

#include "clDialog.h"
#include "kreCardSizes.h"

#include <vector>

class QWidget;
class kreSettings;

class kreCustomSizeDialog : public clDialog {
public:
    static constexpr int kNativeOption = 1034;
    static constexpr int kCustomOption = 1035;
    static constexpr int kNativeList = 1036;
    static constexpr int kWidth = 1037;
    static constexpr int kHeight = 1038;
    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 1024;

    kreCustomSizeDialog(std::vector<kreCardSize> nativeSizes, kreCardSize current);
    static void RegisterTemplate();
    // nativeSizes: the face file's CARD sizes; current: the cards' size now. On OK the request
    // says native (with its sheet number) or custom (with its size), and settings' "minsize"
    // and "maxsize" are 0.
    static bool Run(QWidget *owner, const std::vector<kreCardSize> &nativeSizes, kreCardSize current,
                    kreSettings &settings, kreCardSizeRequest &request);
    // The option chosen last in this run (false: native).
    static bool LastWasCustom();
    static void SetLastWasCustom(bool custom);

    void Initialize(QWidget *dialog) override;
    bool Command(QWidget *dialog, int notification, int id, QWidget *control) override;
    bool OK(QWidget *dialog) override;
    const kreCardSizeRequest &Request() const { return m_request; }

private:
    static void EnableOption(QWidget *dialog, bool custom);

    std::vector<kreCardSize> m_native;
    kreCardSize m_current;
    kreCardSizeRequest m_request;
};
