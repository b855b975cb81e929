// On-demand recalculation of the services of the payments to outside
// providers of a range, by competence or by payment date.
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "wagebase/shared-rules/nmoxOTerceiroPgtoServico.h"

namespace staffdesk {

// One form and one action: Executar passes the form's values to the calculation object given by
// CalcularTerceiroPgtoServico, which does the work, and then lists that object's notices in the
// form's message tree.
class TnmoxDPRecalcularTerceiroPgtoServico : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "03 Terceiros\\02 Terceiros";
    a.SetCaption("Recalcular Serviços de Terceiros");
    a.MenuIndex = 90;
  }

  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    // Executar writes the notices to this message tree, so it has to be switched on with the form.
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Recalcular Serviços de Terceiros";
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    TnmoxOTerceiroPgtoServico& calculo = *CalcularTerceiroPgtoServico();
    // Reads the form anew at each call. A blank or non-numeric group becomes 0, and DateOf drops
    // the time of day, so 15 March 14:30 counts as 15 March.
    auto configurar = [&] {
      calculo.Configurar(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0), Param("pCodigoEmpresa"),
                         Param("pCodigoTerc"), Item("pFiltrar").GetAsInteger(),
                         pl::DateOf(Item("pDataInicial").GetAsDate()), pl::DateOf(Item("pDataFinal").GetAsDate()),
                         0, Param("pCodigoEstab"));
    };
    configurar();
    calculo.CriarServicoBase();  // a failure here ends the run
    // Configured a second time so that CriarServicos starts from the form's values, whatever the
    // base step left in the shared object.
    configurar();
    calculo.CriarServicos();     // its outcome is in its notices
    calculo.GerenteAviso().Listar(*GetMsgTreeLista());
  }

 private:
  // The aliases must match the names read in Executar. The filter and both dates are required;
  // pFiltrar arrives there as 1 for Competência or 2 for Pagamento.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pFiltrar", .Caption = "Filtrar", .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Competência=1;Pagamento=2", .Requerid = true},
      {.Alias = "pDataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "pCodigoGrupoProc", .Dicionario = "CodigoGrupoProc", .CaptionSeparador = "Filtros"},
      {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
      {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
      {.Alias = "pCodigoTerc", .Dicionario = "CodigoTerc", .ConsultMultSelect = true},
  };
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPRecalcularTerceiroPgtoServico);
