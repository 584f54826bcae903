#pragma once

#include <vector>

#include "core/bootstrap/bootstrap_item.h"
#include "core/dialogs/i_dialog_factory.h"

namespace qv {

struct DialogTemplate {
    // DialogTemplate::Of<ISettingsDialog>(BuildSettingsDialog)
    template <class Interface, class T>
    static DialogTemplate Of(T& (*build)(Node&)) {
        static_assert(std::is_base_of_v<Interface, T>);
        return {TypeId::Of<Interface>(), build};
    }

    TypeId type;
    Template<BaseBehaviour> build;
};

struct DialogsFactoryModel {
    std::vector<DialogTemplate> dialogTemplates;
    std::vector<DialogTemplate> nativeUI;
};

// The one place where dialogs come into being. A dialog's node is named after its interface, less the "I".
class DialogFactory final : public BootstrapItem<DialogFactory, IDialogFactory> {
public:
    struct LiveDialog {
        TypeId type;
        Handle<BaseBehaviour> dialog;
    };

    explicit DialogFactory(DialogsFactoryModel settings) : _settings(std::move(settings)) {}

    const DialogsFactoryModel& Settings() const { return _settings; }

    // By the name of its interface, for tools.
    IDialog* GetDialogNamed(std::string_view name);

    // The top-most last.
    std::vector<LiveDialog> OpenDialogs() const;

private:
    void OnInitializationCompleted() override;
    Object* FindDialog(TypeId type) override;
    Object* MakeNativeDialog(TypeId type) override;
    BaseBehaviour* Instantiate(const std::vector<DialogTemplate>& templates, TypeId type);

    DialogsFactoryModel _settings;
    std::vector<LiveDialog> _cache;
};

}  // namespace qv
