/*
 * Collects a selection through chained setters, turns it into one query and reports each row found
 * to the registered observers. Validar drives it: it fills the two slots of the query text with
 * the competence and the text of MontarFiltroSelecao, then walks the rows and sends two
 * notifications for each. Both pass through the single member FNotificacao, which is rebuilt
 * before each sending. Setters and observers therefore have to come before Validar, and without an
 * observer the rows are read with no visible result.
 */
#include "staffdesk/calculation/ValidarCalculoCompetenciaAnterior.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"

namespace staffdesk {

std::shared_ptr<ICalculoCompetenciaAnterior> TValidarCalculoCompetenciaAnterior::New() {
  return std::make_shared<TValidarCalculoCompetenciaAnterior>();
}

void TValidarCalculoCompetenciaAnterior::NotificarObservadores() {
  // Observers receive a reference to the member that the next notification overwrites, so one that
  // keeps the data must copy it. They are called inside this loop and must not add or remove
  // observers from there, as that would invalidate the iteration.
  for (IObserver* o : FObserver) o->ReceberNotificacao(FNotificacao);
}

ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::AdicionarObserver(IObserver* observer) {
  // A null observer is ignored; one added twice is notified twice.
  if (observer) FObserver.push_back(observer);
  return *this;
}

ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::RemoverObserver(IObserver* observer) {
  // Removes every entry of this observer; an unknown one changes nothing.
  FObserver.erase(std::remove(FObserver.begin(), FObserver.end(), observer), FObserver.end());
  return *this;
}

ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCodigoEmpresa(const std::string& v) {
  FCodigoEmpresa = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCodigoGrupoProc(int v) {
  FCodigoGrupoProc = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCodigoEstab(const std::string& v) {
  FCodigoEstab = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetClassifOrgan(const std::string& v) {
  FClassifOrgan = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCodigoFuncContr(const std::string& v) {
  FCodigoFuncContr = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCodigoSindicato(const std::string& v) {
  FCodigoSindicato = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCodigoTipoContr(const std::string& v) {
  FCodigoTipoContr = v;
  return *this;
}
ICalculoCompetenciaAnterior& TValidarCalculoCompetenciaAnterior::SetCompetIni(pl::TDateTime v) {
  // Kept as date text, so a time of day is dropped and an empty string can stand for "not set".
  FCompetIni = pl::DateToStr(v);
  return *this;
}

// Builds the tail of the query: one condition for each filter that is set, then the ordering. The
// result is placed right behind the last WHERE condition, so each piece has to bring its own AND.
// Filters left empty do not restrict the selection.
std::string TValidarCalculoCompetenciaAnterior::MontarFiltroSelecao() {
  std::string r;
  if (!FCodigoEmpresa.empty()) r += pl::FilterInterval("PC.CodigoEmpresa", FCodigoEmpresa, 1, 0, true);
  const std::string grupo = pl::Trim(std::to_string(FCodigoGrupoProc));
  // Group 0 means no group, the value the field starts with.
  if (grupo != "0") r += pl::FilterInterval("GE.CodigoGrupoProc", grupo, 1, 0, true);
  if (!FCodigoEstab.empty()) r += pl::FilterInterval("FL.CodigoEstab", FCodigoEstab, 1, 0, true);
  if (!pl::Trim(FClassifOrgan).empty()) r += pl::FilterInterval("FL.ClassifOrgan", FClassifOrgan, 2, 0, true);
  if (!FCodigoFuncContr.empty()) r += pl::FilterInterval("FC.CodigoFuncContr", FCodigoFuncContr, 1, 0, true);
  if (!FCodigoSindicato.empty()) r += pl::FilterInterval("FS.CodigoSind", FCodigoSindicato, 1, 0, true);
  if (!FCodigoTipoContr.empty()) r += pl::FilterInterval("FC.CodigoTipoContr", FCodigoTipoContr, 1, 0, true);
  // The numbers are positions in the SELECT list: company, branch, employee name, competence.
  // Changing the column order there changes the sorting here.
  r += " ORDER BY 1, 2, 4, 5 ";
  return r;
}

void TValidarCalculoCompetenciaAnterior::Validar() {
  // Without a competence the query compares with date zero; the condition is not dropped.
  const pl::TDateTime compet = FCompetIni.empty() ? 0 : pl::StrToDate(FCompetIni);
  const std::string sql = pl::Format(
      TnMoxSQLCalculoCompetenciaAnteriorUtil::GetSQLCalculoCompetenciaAnteriorUtil(),
      {pl::ValorParaSQL(pl::Variant::FromDate(compet), pl::kTipoCampoData), MontarFiltroSelecao()});
  auto ds = pl::ExecutarSQL(sql);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // The first notification carries only the text, its codes staying 0.
    FNotificacao = TNotificacao{};
    FNotificacao.ATipoMensagem = competenciaanterior::nInformacao;
    FNotificacao.AMensagemRodape = pl::Format(
        "Provisão da competência %0:s não foi calculada. Todo saldo de provisão será gerado como ajuste na "
        "competência atual, gerando diferenças no saldo das contas contábeis de provisão sendo necessário o "
        "ajuste manual destes valores.",
        {pl::FormatDateTime("mm/yyyy", ds->FieldByName("COMPET")->AsDateTime())});
    NotificarObservadores();
    // Starting afresh clears the text, so the second notification carries only the codes that
    // identify the contract.
    FNotificacao = TNotificacao{};
    FNotificacao.ATipoMensagem = competenciaanterior::nInformacaoDadosEmpresa;
    FNotificacao.ACodigoEmpresa = ds->FieldByName("CODIGOEMPRESA")->AsInteger();
    FNotificacao.ACodigoEstab = ds->FieldByName("CODIGOESTAB")->AsInteger();
    FNotificacao.ACodigoFuncContr = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    NotificarObservadores();
  }
}

std::string TnMoxSQLCalculoCompetenciaAnteriorUtil::GetSQLCalculoCompetenciaAnteriorUtil() {
  // Finds what is missing by a LEFT JOIN to PROVISAOFERIAS that keeps only rows where nothing
  // matched. The competence test of that join must stay in its ON part: in the WHERE it would
  // reject exactly the unmatched rows. The subselects take the location and union rows in force at
  // the competence, the latest dated on or before it. A contract ended after DATAFINALFOLHA still
  // counts as active; one ended on that day does not.
  return "SELECT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FC.CODIGOFUNCCONTR, FP.NOMEFUNC, PC.COMPET "
         "FROM PERIODOCALCULO PC "
         "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CEF.CONTABILIZA = '1' "
         "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
         "LEFT JOIN GRUPOEMPRESA GE ON GE.CODIGOEMPRESAPROC = FC.CODIGOEMPRESA "
         "JOIN PERIODOAQUIS PA ON PA.CODIGOEMPRESA = FC.CODIGOEMPRESA AND PA.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
         "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
         "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR "
         " AND FL.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = "
         "FC.CODIGOEMPRESA "
         "  AND L.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND L.DATATRANSF <= PC.COMPET) "
         "JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR "
         " AND FS.DATAINICIAL = (SELECT MAX(S.DATAINICIAL) FROM FUNCSINDICATO S WHERE S.CODIGOEMPRESA = "
         "  FS.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND S.CODIGOSIND = FS.CODIGOSIND "
         "  AND S.DATAINICIAL <= PC.COMPET) "
         "LEFT JOIN PROVISAOFERIAS PF ON PF.CODIGOEMPRESA = FC.CODIGOEMPRESA AND PF.CODIGOFUNCCONTR = "
         " FC.CODIGOFUNCCONTR AND PF.COMPET = PC.COMPET "
         "WHERE PF.CODIGOEMPRESA IS NULL "
         " AND (FC.DATADEM IS NULL OR FC.DATADEM > PC.DATAFINALFOLHA) "
         " AND PC.CODIGOTIPOCALC = 1 "
         " AND PA.SITPERIODO = 1 "
         " AND PC.COMPET = %0:s %1:s";
}

}  // namespace staffdesk
