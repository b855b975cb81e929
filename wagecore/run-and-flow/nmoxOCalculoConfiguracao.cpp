// What the run prepares itself besides the cursor factory: the company size
// options, the health-plan bands, the other contracts left out of the run,
// and, on each change of company, the agreement's grouping competence, the
// calculation period and the payment date; per employee the tables a
// collective-agreement or vacation period reloads.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/TipoMensagem.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/nMoxOPlanoSaudeFaixa.h"

namespace {

bool TemLinhas(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return ds != nullptr && ds->Active() && !ds->IsEmpty();
}

std::string Trim(const std::string& s) {
  const auto i = s.find_first_not_of(" \t\r\n");
  // Blank text has to leave here: substr with npos as its start would throw.
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(" \t\r\n") - i + 1);
}

}  // namespace

// Loads three views of the company size options: companies with no option in force at the
// reference date, those with sizes 9 to 11, and the option history of the companies in the run.
void TmoxOCalculo::CarregarCfgEmpresaOpcao() {
  TCalculoContainer& c = *FContainer;
  // A blank company list means no restriction. The same text serves the first two queries because
  // both use the alias E, for EMPRESA in one and for CFGEMPRESAMOXOPCAO in the other.
  const std::string filtro =
      Trim(c.FEmpresas).empty() ? std::string() : pl::FilterInterval("E.CODIGOEMPRESA", c.FEmpresas);
  const pl::TDateTime referencia = c.PegarDataAtualOuHomologacaoDissidio(pl::DateOf(c.FDataInicial));
  pl::DestruirSQL(curOpcao);
  // A company is listed when it has no option row, or when its earliest option is dated after the
  // reference. With a reference of 01/03 and a first option of 01/05 it is listed; with a first
  // option of 01/02 it is not.
  curOpcao = ExecutarSQL(
      " select E.CODIGOEMPRESA ,C.DATAOPCAO from EMPRESA E left join CFGEMPRESAMOXOPCAO C on E.CODIGOEMPRESA "
      "= "
      "C.CODIGOEMPRESA where (C.DATAOPCAO is null or " +
          pl::DataParaSQL(referencia) +
          " < (select min(C1.DATAOPCAO) from CFGEMPRESAMOXOPCAO C1 where C1.CODIGOEMPRESA = "
          "C.CODIGOEMPRESA)) " +
          filtro + "  order by E.CODIGOEMPRESA ",
      "Opcao", pl::Variant(), true, false);

  // The latest date is sought per company and size, so a company with past options of sizes 9 and
  // 10 returns a row for each.
  c.FcurCFGEmpresaDesonerada = ExecutarSQL(
      "select E.CodigoEmpresa,  E.DataOpcao from CFGEMPRESAMOXOPCAO E where E.PORTEEMP in (9, 10, 11) " +
          filtro +
          " and E.DATAOPCAO = (select max(C1.DATAOPCAO) from CFGEMPRESAMOXOPCAO C1 where C1.CODIGOEMPRESA = "
          "E.CODIGOEMPRESA and C1.PorteEmp = E.PorteEmp and C1.DATAOPCAO <= :pData)  order by "
          "E.CodigoEmpresa ",
      "CfgEmpresaMoxOpcaoPorteDesonerado",
      pl::Variant::FromDate(c.PegarDataAtualOuHomologacaoDissidio(c.FCompet)), true, false);

  // CLCFOLHA holds the contracts of the run, so the grouping reduces a company's many contracts to
  // one row per option. The rows come oldest first within the company.
  c.FcurCfgEmpresaMoxOpcao = ExecutarSQLTemp(
      "SELECT TMP.CODIGOEMPRESA, C.DATAOPCAO, C.PORTEEMP, C.QUEBRAGPS FROM CLCFOLHA TMP join "
      "CFGEMPRESAMOXOPCAO C on "
      "C.CodigoEmpresa = TMP.CodigoEmpresa where TMP.IDCalculo = %0:d  %1:S  group by TMP.CODIGOEMPRESA, "
      "C.DATAOPCAO, C.PORTEEMP, C.QUEBRAGPS  ORDER BY CODIGOEMPRESA, DATAOPCAO ",
      "CfgEmpresaMoxOpcaoPorte", pl::Variant(), true, false, {});
}

void TmoxOCalculo::PrepararPlanoSaudeFaixa() {
  // The band objects keep their own search settings (services of the
  // health plans); the run owns one for holders and one for dependants.
  FContainer->FPlanoSaudeFaixaFunc = std::make_unique<TnMoxOPlanoSaudeFaixa>();
  FContainer->FPlanoSaudeFaixaDependente = std::make_unique<TnMoxOPlanoSaudeFaixa>();
}

void TmoxOCalculo::CarrregarOutrosContratosValidacoes() {
  TCalculoContainer& c = *FContainer;
  pl::TnAviso& aviso = *c.FGerenteAviso;
  if (!FSqlNaoCalculados.empty()) {
    // The condition is appended to text prepared earlier, which must already have a where clause
    // and use the alias F for the contracts. It removes the contracts that did enter the run.
    FSqlNaoCalculados +=
        " and not exists (select 1 from CLCFOLHA TMP where TMP.IDCalculo = %0:d  %1:S  and TMP.CodigoEmpresa "
        "= "
        "F.CodigoEmpresa and TMP.CodigoFuncContr = F.CodigoFuncContr )";
    auto ds = ExecutarSQLTemp(FSqlNaoCalculados, "NaoCalculados", pl::Variant(), true, false, {});
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::string titulo = "Outros Contratos que não puderam ser calculados";
      const int empresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
      aviso.AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
      aviso.AddAviso(titulo, empresa, ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
      AtualizarEtapaCalcAutoComAdvertencia(empresa, titulo);
    }
  }
  if (!TemLinhas(c.FcurFuncionario)) return;
  pl::TnClientDataSet& f = *c.FcurFuncionario;
  for (f.First(); !f.Eof(); f.Next()) {
    // The code is compared with the whole text of FEmpresas: when that is "5", contracts of
    // company 5 are passed over and one of company 7 is reported.
    if (f.FieldByName("CODIGOEMPRESA")->AsString() == c.FEmpresas) continue;
    const std::string titulo = "Outros Contratos que foram calculados";
    aviso.AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
    aviso.AddConfirmacao(titulo, f.FieldByName("CODIGOEMPRESA")->AsInteger(),
                         f.FieldByName("CODIGOFUNCCONTR")->AsInteger());
  }
  // Puts the employee cursor back on its first row, since the loop above leaves it at the end.
  f.First();
}

// Gives three kinds of answer: 01/01/1900 when there is no agreement code, 0 when the company has
// no type 9 period for the agreement, and otherwise that period's competence.
pl::TDateTime TmoxOCalculo::PegarCompetPeriodoCalcAgrupador() {
  const TCalculoContainer& c = *FContainer;
  if (c.FCodigoSindDissidioEmp <= 0) return pl::EncodeDate(1900, 1, 1);
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "PERIODOCALCULO", "COMPET",
      "CODIGOEMPRESA = " + std::to_string(c.FCodigoEmpresa) + " and CodigoSindDissidioEmp = " +
          std::to_string(c.FCodigoSindDissidioEmp) + " and CodigoTipoCalc = 9");
  if (v.IsNull() || v.IsClear()) return 0;
  return v.AsDateTime();
}

void TmoxOCalculo::ConfiguraPeriododeCalculo() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  // These early exits, like the kinds listed below, leave FCodigoPerCalc and FDataPgto as the
  // caller set them.
  if (c.EhConsultaEvento13() || c.FCalculandoProvisao) return;
  for (int t : {tncfFolhaApurDifSalRascunhoCalc, tncfFolhaDissidioColet, tncfFolhaCompl, tncfDecTerAdiant,
                tncfIntermitenteMensal, tncfIntermitenteCompl, tncfIntermitenteAdiant, tncfFerias,
                tncfFeriasColet, tncfRescisao, tncfRescisaoCompl, tncfFeriasRescisao, tncfResilicao,
                tncfProvisaoDecTer, tncfProvisaoFerias, tncfProvisaoFeriasEmDias})
    if (tipo == t) return;
  if (tipo == tncfAdiantSal && pl::EhCalcAutoFolha()) return;

  // From the company's last period backwards: the kind and competence of the
  // run, and for advances, profit payments and bonuses also its payment date.
  pl::TnClientDataSet& p = *c.FcurPeriodoCalculo;
  const bool comDataPgto = tipo == tncfAdiantSal || tipo == tncfDistrLucro || tipo == tncfParticLucroResult ||
                           tipo == tncfAbonoSal;
  bool achou = false;
  if (!p.IsEmpty()) {
    // CarregarCursorPeriodoCalculo orders the rows by company and period code, so walking back
    // from the last row picks the highest code when several periods match. The loop has no end
    // condition of its own and relies on the RecNo test to stop at the first row.
    for (p.Last();; p.Prior()) {
      // DateOf drops the time of day, so dates that differ only in their hours still match.
      if (p.FieldByName("CODIGOEMPRESA")->AsInteger() == c.FCodigoEmpresa &&
          p.FieldByName("CODIGOTIPOCALC")->AsInteger() == tipo &&
          pl::DateOf(p.FieldByName("COMPET")->AsDateTime()) == pl::DateOf(c.FCompet) &&
          (!comDataPgto || pl::DateOf(p.FieldByName("DATAPGTO")->AsDateTime()) == pl::DateOf(c.FDataPgto))) {
        achou = true;
        // The break keeps the cursor on the matching row, and the period code and payment date are
        // read from there after the loop.
        break;
      }
      if (p.RecNo() <= 1) break;
    }
  }
  // A company without the period stops the run as well: no period zero.
  if (!achou) {
    // The name is looked up only for the message, and a company without one shows an empty name.
    const pl::Variant nome = pl::nDMSQLDataSet().PegarValorCampo(
        "EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = " + std::to_string(c.FCodigoEmpresa));
    throw pl::Exception(
        "Período de Cálculo não encontrado. \r\n\r\nEmpresa: " +
        (nome.IsNull() || nome.IsClear() ? std::string() : nome.AsString()) +
        "\r\nPossíveis Problemas:\r\n 1) Não existe o Período de Cálculo na Competência.\r\n 2) "
        "Tipo de Cálculo Divergente.\r\n 3) Data de Pagamento Divergente.");
  }
  // From here on the period found replaces the code and payment date the run came in with. For the
  // kinds not matched by payment date, this is where FDataPgto takes the period's date.
  c.FCodigoPerCalc = p.FieldByName("CODIGOPERCALCULO")->AsInteger();
  c.FDataPgto = p.FieldByName("DATAPGTO")->AsDateTime();
  VerificarParcelamentoPeriodoCalculo();
}

// Reads the payment dates again from the row of the current company and period, so FCodigoPerCalc
// has to be set beforehand. It applies to the kinds from tncfNormal to tncfDecTerCompl.
void TmoxOCalculo::AjustarDataPgtoEmpresa() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc < tncfNormal || c.FCodigoTipoCalc > tncfDecTerCompl ||
      !TemLinhas(c.FcurPeriodoCalculo))
    return;
  pl::TnClientDataSet& p = *c.FcurPeriodoCalculo;
  // Without the row, the payment date and both saved dates stay as they were.
  if (!p.Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoPerCalc})))
    return;
  c.FDataPgto = p.FieldByName("DATAPGTO")->AsDateTime();
  // Keeps the period's own date apart, so it is still known if FDataPgto changes later in the run.
  FDataPgtoOriginal = c.FDataPgto;
  FDataPgtoDiretOriginal = p.FieldByName("DATAPGTODIRET")->AsDateTime();
}

void TmoxOCalculo::CarregarCursorParaDissidioColetivo() {
  TCalculoContainer& c = *FContainer;
  // Places the monthly history on the current contract whatever the kind of period. The reloads
  // further down depend on the agreement or vacation test.
  if (TemLinhas(c.FcurHisCalculoMensal))
    c.FcurHisCalculoMensal->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                   pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr}));
  if (!c.PeriodoEhDissidioColetivoOUFerias()) return;
  CarregarCursorTabelaIRRF();
  CarregarCursorTabelaINSS();
  CarregarCursorQuebraCaixaEmpresa();
  CarregarCursorSindicato();
  CarregarCursorTabelaAnuidade();
}
