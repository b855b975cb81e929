// What became of each calculated period of the competence in the run's
// apuração: the periods whose contributions reached no debit are named
// with the reason, as errors when calculated results were left out.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "recordsdesk/taxdebits/federal/nDPGerarImpostoFederal.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"

using namespace pl;

namespace {

// The calculation types whose results the employer calculation takes by
// the period's competence; type 21 (the 13th salary) is the annual
// apuração's, the others the month's; a termination period's (60, 61)
// results are taken with the month's payroll or, when none holds them, as
// the period's own.
bool TomadoPeloCalculoPatronal(int tipo, int tipoDctoCompl) {
  switch (tipo) {
    case 1:
    case 8:
    case 10:
    case 12:
    case 15:
    case 20:
    case 21:
    case 23:
    case 60:
    case 61:
    case 80:
      return true;
    case 7:
      return tipoDctoCompl == 1;
    default:
      return false;
  }
}

int ApuracaoDoTipo(int tipo) { return tipo == 21 ? 2 : 1; }

std::string NomeApuracao(int ind) { return ind == 2 ? "Anual (13º salário)" : "Mensal"; }

// The terminations of period P with recorded events (a termination period
// holds no payroll row of its own: its results are the terminations').
std::string RescisoesDoPeriodo(const std::string& colunas, const std::string& resto) {
  return "SELECT " + colunas + R"( FROM RESCISAO R
                 JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA
                  AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND RE.COMPLEMENTAR = R.COMPLEMENTAR )" +
         resto + " WHERE P.CODIGOTIPOCALC IN (60, 61) AND " +
         TnMoxSQLCalculoPatronaleSocialDebitos::CondicaoRescisaoDoPeriodo("R.", "P.");
}

// The competence's periods of the companies with calculated events, with
// their events bearing the INSS, their stored employer bases and their
// charges of the social-security groups of the apuração; a termination
// period's are those of its terminations' contracts in the competence,
// wherever the month put them.
std::string Periodos() {
  const std::string incidencias = "(11, 12, 13, 14, 15, 16, 21, 22, 31, 32)";
  const std::string doContrato = " AND (X.CODIGOPERCALCULO = P.CODIGOPERCALCULO OR EXISTS (" +
                                 RescisoesDoPeriodo("1", "") + " AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR))";
  return R"(
SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, COALESCE(P.TIPODCTOCOMPL, 0) AS TIPODCTOCOMPL,
       T.DESCRTIPOCALC,
       (SELECT COUNT(*) FROM CALCULOEVENTO C JOIN EVENTO E ON E.CODIGOEVENTO = C.CODIGOEVENTO
         WHERE C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO
           AND E.INCIDESOCIALCP IN )" +
         incidencias + R"( AND C.VALOREVENTO <> 0)
     + ()" +
         RescisoesDoPeriodo("COUNT(*)", "JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO") +
         " AND E.INCIDESOCIALCP IN " + incidencias + R"( AND RE.VALOREVENTO <> 0) AS EVENTOSCP,
       (SELECT COUNT(*) FROM CALCULOESOCIAL X
         WHERE X.CODIGOEMPRESA = P.CODIGOEMPRESA)" +
         doContrato + R"(
           AND X.CODIGOGRUPOIMPOSTO = '80' AND X.COMPETPERAPUR = :C AND X.INDAPURACAO = :I) AS BASES,
       (SELECT COUNT(*) FROM CALCULOENCARGOS X
         WHERE X.CODIGOEMPRESA = P.CODIGOEMPRESA)" +
         doContrato + R"(
           AND X.COMPETPERAPUR = :C AND X.INDAPURACAO = :I
           AND EXISTS (SELECT 1 FROM REGRAENCARGOESOCIAL R
                        WHERE R.CODIGOIMPOSTO = X.CODIGOIMPOSTO AND R.VARIACAOIMPOSTO = X.VARIACAOIMPOSTO
                          AND R.REGRA = X.REGRA AND R.CODIGOGRUPOIMPOSTO IN (80, 83))) AS ENCARGOS
  FROM PERIODOCALCULO P
  LEFT JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = P.CODIGOTIPOCALC
 WHERE P.COMPET = :C AND %s
   AND (EXISTS (SELECT 1 FROM CALCULOEVENTO C
                 WHERE C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO)
        OR EXISTS ()" +
         RescisoesDoPeriodo("1", "") + R"())
 ORDER BY P.CODIGOEMPRESA, P.CODIGOPERCALCULO)";
}

}  // namespace

bool TnDPGerarImpostoFederal::TemPeriodoCalculado() const {
  TParams p;
  p.Add("C", ftDate).SetAsDateTime(StartOfTheMonth(FCompet));
  p.Add("I", ftInteger).SetAsInteger(FIndApuracao);
  return !ExecutarSQL(Format(Periodos(), {FiltroEmpresas("P.CODIGOEMPRESA")}), p)->IsEmpty();
}

bool TnDPGerarImpostoFederal::AvisarPeriodosSemEncargos(bool semEncargos) {
  // The configuration as the database holds it now.
  TnSingletonCursorCfgEmpresaMox::Limpar();
  TParams p;
  p.Add("C", ftDate).SetAsDateTime(StartOfTheMonth(FCompet));
  p.Add("I", ftInteger).SetAsInteger(FIndApuracao);
  auto q = ExecutarSQL(Format(Periodos(), {FiltroEmpresas("P.CODIGOEMPRESA")}), p);
  const std::string compet = FormatDateTime("mm/yyyy", FCompet);
  std::vector<std::string> semDebito;
  bool deixados = false;
  for (q->First(); !q->Eof(); q->Next()) {
    const int empresa = q->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int periodo = q->FieldByName("CODIGOPERCALCULO")->AsInteger();
    const int tipo = q->FieldByName("CODIGOTIPOCALC")->AsInteger();
    const std::string descr = Trim(q->FieldByName("DESCRTIPOCALC")->AsString());
    const std::string nome = "período " + std::to_string(periodo) + " da empresa " + std::to_string(empresa) +
                             (descr.empty() ? " (tipo " + std::to_string(tipo) + ")" : " (" + descr + ")");
    if (q->FieldByName("ENCARGOS")->AsInteger() > 0) continue;
    std::string motivo;
    if (!TomadoPeloCalculoPatronal(tipo, q->FieldByName("TIPODCTOCOMPL")->AsInteger()))
      motivo = "o cálculo patronal eSocial não toma os períodos deste tipo pela competência";
    else if (ApuracaoDoTipo(tipo) != FIndApuracao)
      motivo = "é da apuração " + NomeApuracao(ApuracaoDoTipo(tipo)) +
               " (pIndApuracao=" + std::to_string(ApuracaoDoTipo(tipo)) + ")";
    else if (q->FieldByName("EVENTOSCP")->AsInteger() == 0)
      motivo = "não tem evento de base ou de desconto do INSS (incidência do eSocial de 11 a 22, 31 ou 32)";
    if (!motivo.empty()) {
      semDebito.push_back(nome + ": " + motivo);
      continue;
    }
    // Calculated results of the apuração that reached no debit.
    deixados = true;
    std::string falta = FaltaCalculoPatronal(empresa);
    if (!falta.empty())
      falta = "a empresa " + falta + ": configure-a e rode o cálculo patronal eSocial do período";
    else if (q->FieldByName("BASES")->AsInteger() == 0)
      falta = "o cálculo patronal eSocial não gravou as bases dele (CALCULOESOCIAL): rode-o para o período " +
              std::to_string(periodo) + " (TnMoxDPCalculoPatronaleSocial) e a apuração de novo";
    else
      falta =
          "as suas bases do INSS (CALCULOESOCIAL) não têm regra de encargo patronal (REGRAENCARGOESOCIAL, "
          "grupo 80) da apuração " +
          NomeApuracao(FIndApuracao) + " (INDAPURACAO " + std::to_string(FIndApuracao) + ") em vigor em " +
          compet +
          ": cadastre as regras dessa apuração e rode o cálculo patronal eSocial do "
          "período e a apuração de novo";
    FAvisos->AddErro("O " + nome + " foi calculado na competência " + compet + ", da apuração " +
                     NomeApuracao(FIndApuracao) +
                     ", e nenhum encargo patronal dele entrou nos Impostos Federais: " + falta + ".");
  }
  if (semEncargos && !deixados) {
    std::string texto = "Não foram encontrados encargos patronais na competência " + compet +
                        " para a geração dos Impostos Federais!";
    const std::string sem = EmpresasSemCalculoPatronal();
    if (!sem.empty())
      texto += " Sem o cálculo patronal eSocial: " + sem +
               "; os encargos são gravados por ele: configure-o e rode o cálculo patronal do mês.";
    if (semDebito.empty())
      texto += " Nenhum período da competência tem eventos calculados.";
    else {
      texto += " Períodos calculados na competência, nenhum com encargo da apuração " +
               NomeApuracao(FIndApuracao) + ": ";
      for (std::size_t i = 0; i < semDebito.size(); ++i) texto += (i ? "; " : "") + semDebito[i];
      texto += ".";
    }
    FAvisos->AddInformacao(texto);
  }
  return !deixados;
}
