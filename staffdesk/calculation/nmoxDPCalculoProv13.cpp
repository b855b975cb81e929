// The 13th-salary provision screen (calculation type 70).
#include "platform/core/ClassRegistry.h"
#include "staffdesk/calculation/nmoxDPCalculoProvisao.h"

namespace staffdesk {

// Supplies the 13th-salary settings to the shared provision run, which the base carries out one
// competence at a time. The base reads them through Dif() for dates, queries, notices and the
// screens refreshed afterwards. No calculation step is overridden here.
class TnmoxDPCalculoProv13 : public TnmoxDPCalculoProvisaoBase {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "00 Áreas de Trabalho\\08 Provisões";
    a.SetCaption("Cálculo 13º Salário");
    a.MenuIndex = 1;
    a.ClassAreaTrabalho = "TnMoxDPAreaTrabalhoProvisao";
    a.CriarHTTP = true;
    a.CriarMenu = false;
  }

 protected:
  const TnDiferencasProvisao& Dif() const override {
    // Built on the first call and kept, so the returned reference stays valid. Type 70 makes the
    // previous-month check leave out contract types 04 and 08. With payment at month end,
    // competence 06/2025 gets payment date 30/06/2025.
    static const TnDiferencasProvisao d{
        .CaptionPainel = "Processar Provisões 13º Salário",
        .TipoCalc = 70,
        .PagamentoNoFimDoMes = true,
        .RescisaoComplementar = true,
        .CaptionForm = "Provisão 13° Salário",
        .SqlRateio = "DELETE FROM PROVISAO13RAT WHERE CODIGOEMPRESA = :pCodigoEmpresa AND COMPET = :pCompet",
        .TabelaProvisao = "Provisao13",
        .FiltroEmpresasPorLista = true,
        .Cabecalho = "Erros ocorridos durante o processamento do cálculo provisão do 13º salário.",
        .ArquivoErros = "CalculoFerias_Erros.txt",
        .FormatoCompetencia = "mm/yyyy",
        .Telas = {"TnMoxDMProvisao13", "TnMoxDCProvisao13", "TnMoxDMProvisao13Rat", "TnMoxDCProvisao13Rat"},
        .ListarNaNuvem = true,
        .SaidaSoComTexto = true,
        .AparaValoresAutomacao = true,
    };
    return d;
  }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPCalculoProv13);
