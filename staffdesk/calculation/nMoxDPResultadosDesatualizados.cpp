/*
 * Checks the stored results of the selected companies and reports which are out of date. The
 * selection becomes a list of company codes read from EMPRESA, and each code is checked alone,
 * with one warning collector and one state object shared by the whole loop. The collected warnings
 * are listed after the loop, followed by one message for the companies with nothing to report and
 * one for each company whose results could not be fully compared.
 */
#include "staffdesk/calculation/nMoxDPResultadosDesatualizados.h"

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace staffdesk {

const pl::ParamItemDef TnMoxDPResultadosDesatualizados::Form[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresas",
     .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true,
     .Requerid = true},
};

void TnMoxDPResultadosDesatualizados::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                       const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo";
  a.SetCaption("Resultados Desatualizados");
  a.MenuIndex = 21;
  a.CriarHTTP = true;
}

// Form is declared without a size in the header, so its length is known only after the definition
// above; the span has to be built in this file.
std::span<const pl::ParamItemDef> TnMoxDPResultadosDesatualizados::FormParams() const { return Form; }

void TnMoxDPResultadosDesatualizados::Executar() {
  pl::TnDMDovodOroza::Executar();
  const std::string selecao = pl::Trim(Param("pCodigoEmpresa"));
  std::vector<int> empresas;
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1" +
                            pl::FilterInterval("CODIGOEMPRESA", selecao) + " ORDER BY 1");
  for (ds->First(); !ds->Eof(); ds->Next()) empresas.push_back(ds->Fields(0)->AsInteger());
  // A selection that matches no row in EMPRESA stops here, with the error tied to the parameter,
  // instead of ending as an empty report.
  if (empresas.empty())
    throw pl::EnParam(Item("pCodigoEmpresa"), "Nenhuma empresa cadastrada em \"" + selecao + "\".");
  pl::TnAviso aviso(GetMsgTreeLista());
  TnEstadoResultados estado;
  std::string semNenhum;
  std::vector<std::string> naoComparados;
  for (int empresa : empresas) {
    const int desatualizados = AvisarResultadosDesatualizados({empresa}, aviso, &estado);
    // A company with results not fully compared gets its own message even when nothing is out of
    // date, and stays out of semNenhum, whose message says that everything read is unchanged. With
    // n at 0 and desatualizados at 2, neither list takes it.
    const int n = estado.NaoComparados(empresa);
    // Said truly: what an earlier version did not record is not compared.
    if (n > 0)
      naoComparados.push_back(
          "Empresa " + std::to_string(empresa) + ": " +
          (desatualizados == 0 ? "nenhum resultado desatualizado no que os resultados gravados leram; " : "") +
          (n == 1 ? std::string("1 resultado foi gravado") : std::to_string(n) + " resultados foram gravados") +
          " por uma versão anterior, que não guardava tudo o que o cálculo lê; o que ela não guardava (as "
          "tabelas oficiais, a incidência dos eventos, os cadastros do contrato, as opções da empresa e os "
          "estabelecimentos) não é comparado " +
          (n == 1 ? "nele" : "neles") + ": corrigido depois, calcule de novo os meses que a correção muda.");
    else if (desatualizados == 0)
      semNenhum += (semNenhum.empty() ? "" : ", ") + std::to_string(empresa);
  }
  aviso.Listar();
  // The comma tells one company from several: "7" gives "Empresa 7", while "7, 9" gives "Empresas
  // 7, 9".
  if (!semNenhum.empty())
    MsgTree(pl::ntMsgInformacao,
            (semNenhum.find(',') == std::string::npos ? "Empresa " : "Empresas ") + semNenhum +
                ": nenhum resultado desatualizado (tudo o que os resultados gravados leram está "
                "como estava quando foram calculados).");
  for (const std::string& m : naoComparados) MsgTree(pl::ntMsgInformacao, m);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPResultadosDesatualizados);
