// The vacation provision screen (calculation type 71), in use while the
// classic vacation provision is.
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "staffdesk/calculation/nmoxDPCalculoProvisao.h"

namespace staffdesk {

// Runs the vacation provision through the shared base, adding only a menu action and the settings
// returned by Dif(). Those settings steer the base's dates, its previous-month check, the
// apportionment delete and the notices. The configuration switch is read for the action, not by
// Dif().
class TnmoxDPCalculoProvFerias : public TnmoxDPCalculoProvisaoBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "02 Funcionários\\080 Provisões";
    a.SetCaption("Cálculo Férias");
    a.MenuIndex = 40;
    // Read once for the three flags below, so they always agree.
    const bool antiga = pl::nConfig().GetUsarProvisaoFeriasAntiga();
    a.CriarMenu = antiga;
    a.SetControlaDireito(antiga);
    a.CriarHTTP = antiga;
  }

 protected:
  const TnDiferencasProvisao& Dif() const override {
    // Type 71 makes the previous-month check join PeriodoAquis and keep rows with SitPeriodo = 1.
    // The payment date is the competence date itself: 01/06/2025 stays 01/06/2025 instead of
    // moving to 30/06/2025.
    static const TnDiferencasProvisao d{
        .CaptionPainel = "Processar Provisões Férias",
        .TipoCalc = 71,
        .PagamentoNoFimDoMes = false,
        .RescisaoComplementar = false,
        .CaptionForm = "Provisão Férias",
        .SqlRateio =
            "DELETE FROM PROVISAOFERRAT  WHERE CODIGOEMPRESA = :pCodigoEmpresa    AND COMPET = :PCompet",
        .TabelaProvisao = "ProvisaoFerias",
        .FiltroEmpresasPorLista = false,
        .Cabecalho = "Erros ocorridos durante o processamento do cálculo provisão de férias.",
        .ArquivoErros = "CalculoProvFerias_Erros.txt",
        .FormatoCompetencia = "MM/YYYY",
        .Telas = {"TnMoxDMProvisaoFerias", "TnMoxDCProvisaoFerias", "TnMoxDMProvisaoFerRat",
                  "TnMoxDCProvisaoFerRat"},
        .ListarNaNuvem = false,
        .SaidaSoComTexto = false,
        .AparaValoresAutomacao = false,
    };
    return d;
  }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoProvFerias);
