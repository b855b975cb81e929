/*
 * Computes the normative floor that a union guarantees to one contract at a date, and reads the
 * contract data that the computation starts from. FuncionariosReajuste runs once for a selection
 * and leaves an indexed dataset; the caller positions it on a contract and passes it to
 * PisoNormativoContrato. That function turns the union's rows into plain line records, gathers
 * age, service months, job and work scale of the contract as they stood at the date, and hands
 * both to PisoNormativo, which gives the result. Nothing is written to the database and no state
 * outlives a call.
 */
#include "staffdesk/salaryadjust/NormativoReajuste.h"

#include <cmath>
#include <optional>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "staffdesk/salaryadjust/LeituraReajuste.h"
#include "staffdesk/salaryadjust/ReajustePercentualRegras.h"

using namespace pl;

namespace staffdesk {

namespace {

// A null column gives nullopt, so a criterion left blank stays distinct from one stored as 0.
std::optional<int> IntOpc(const TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FieldByName(campo);
  if (f->IsNull()) return std::nullopt;
  return f->AsInteger();
}
// Null counts as no. The text is trimmed and upper-cased first, so " s " and "t" are yes as well
// as "1"; other texts are no.
bool Flag(const TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FieldByName(campo);
  if (f->IsNull()) return false;
  const std::string v = UpperCase(Trim(f->AsString()));
  return v == "1" || v == "S" || v == "T";
}

}  // namespace

// The LEFT JOIN keeps contracts that have no union row at the date, with CODIGOSIND null. The
// subquery takes the latest union start not after the date: with starts in January and June, a May
// date gives the January union.
std::unique_ptr<TnClientDataSet> FuncionariosReajuste(std::string_view empresas, std::string_view contratos,
                                                      TDateTime data) {
  auto r = ExecutarSQL(
        "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAADM, F.DATADEM, F.CATEGORIA, P.DATANASC, FSI.CODIGOSIND "
        "FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
        "LEFT JOIN FUNCSINDICATO FSI ON FSI.CODIGOEMPRESA = F.CODIGOEMPRESA AND FSI.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
        "AND FSI.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA "
        "AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND X.DATAINICIAL <= :D) WHERE 1 = 1 " +
            FilterInterval("F.CODIGOEMPRESA", empresas) +
            FilterInterval("F.CODIGOFUNCCONTR", contratos),
        Variant::FromDate(data));
  // The key lookups by company and contract made on this dataset depend on this index order.
  r->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  return r;
}

double PisoNormativoContrato(const TnClientDataSet& f, int empresa, int contrato, TDateTime FDtInicial, int tipoSalario) {
  const Variant data = Variant::FromDate(FDtInicial);
  // The union's own normative rows (agreement 0) of its latest start on or before the date.
  auto norm = ExecutarSQL(
      "SELECT SN.TEMPOSERVICO, ND.SINALMESES, ND.MESES, SN.IDADE, ND.SINALANOS, ND.ANOS, SN.CARGOFUNCAO, "
      "ND.CODIGOCARGO, SN.CATEGORIA AS CATEGORIABLN, ND.CATEGORIA, SN.ESCALA, ND.CODIGOESCALA, ND.SALARIONORMAT, "
      "SN.NORMATBASICO, ND.SEQ FROM SINDNORMATIVO SN LEFT JOIN NORMATIVODET ND ON ND.CODIGOSIND = SN.CODIGOSIND AND "
      "ND.CODIGOSINDDISSIDIO = SN.CODIGOSINDDISSIDIO AND ND.DATAINICIAL = SN.DATAINICIAL "
      "WHERE SN.CODIGOSIND = :SIND AND SN.CODIGOSINDDISSIDIO = 0 AND SN.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) "
      "FROM SINDNORMATIVO B WHERE B.CODIGOSIND = SN.CODIGOSIND AND B.CODIGOSINDDISSIDIO = 0 AND B.DATAINICIAL <= :DATA) "
      "ORDER BY ND.SEQ",
      VarArrayOf({CampoInt(f, "CODIGOSIND"), data}));
  std::vector<TnLinhaNormativo> linhas;
  // Set when a row asks for service time; the leave query below runs only then.
  bool tempo = false;
  for (norm->First(); !norm->Eof(); norm->Next()) {
    TnLinhaNormativo l;
    l.TempoServico = Flag(*norm, "TEMPOSERVICO");
    l.SinalMeses = IntOpc(*norm, "SINALMESES");
    l.Meses = IntOpc(*norm, "MESES");
    l.Idade = Flag(*norm, "IDADE");
    l.SinalAnos = IntOpc(*norm, "SINALANOS");
    l.Anos = IntOpc(*norm, "ANOS");
    l.CargoFuncao = Flag(*norm, "CARGOFUNCAO");
    l.CodigoCargo = IntOpc(*norm, "CODIGOCARGO");
    l.CategoriaBln = Flag(*norm, "CATEGORIABLN");
    l.Categoria = norm->FieldByName("CATEGORIA")->IsNull() ? "" : Trim(norm->FieldByName("CATEGORIA")->AsString());
    l.Escala = Flag(*norm, "ESCALA");
    l.CodigoEscala = IntOpc(*norm, "CODIGOESCALA");
    l.SalarioNormat = CampoNum(*norm, "SALARIONORMAT");
    l.NormatBasico = CampoNum(*norm, "NORMATBASICO");
    tempo = tempo || l.TempoServico;
    linhas.push_back(std::move(l));
  }
  // Without rows the other queries are skipped, and a floor of 0 raises no positive salary in the
  // caller's comparison.
  if (linhas.empty()) return 0;
  TnContratoNormativo c;
  c.Categoria = f.FieldByName("CATEGORIA")->IsNull() ? "" : Trim(f.FieldByName("CATEGORIA")->AsString());
  const TDateTime nasc = CampoData(f, "DATANASC");
  if (nasc > 0) {
    int a1, m1, d1, a2, m2, d2;
    DecodeDate(nasc, a1, m1, d1);
    DecodeDate(FDtInicial, a2, m2, d2);
    // One year comes off while the birthday is still ahead: born 20/08/1990, at 01/03/2024 gives
    // 34 - 1 = 33.
    c.Idade = std::abs(a2 - a1 - ((m2 < m1 || (m2 == m1 && d2 < d1)) ? 1 : 0));
  }
  if (tempo) {
    int afastado = 0;
    auto af = ExecutarSQL("SELECT DATAAFAST, DATATERMINO FROM AFASTAMENTO WHERE CODIGOEMPRESA = :E AND "
                          "CODIGOFUNCCONTR = :C AND DATAAFAST <= :D",
                          VarArrayOf({empresa, contrato, data}));
    for (af->First(); !af->Eof(); af->Next()) {
      // A leave without an end date counts up to the alteration date.
      const TDateTime fim = CampoData(*af, "DATATERMINO") > 0 ? CampoData(*af, "DATATERMINO") : FDtInicial;
      // Whole days, with times dropped by floor: a leave from 1 to 11 March adds 10.
      afastado += static_cast<int>(std::floor(fim) - std::floor(CampoData(*af, "DATAAFAST")));
    }
    c.MesesServico = MesesServico(CampoData(f, "DATAADM"), FDtInicial, afastado);
  }
  auto cargo = ExecutarSQL("SELECT FC.CODIGOCARGO FROM FUNCCARGO FC WHERE FC.CODIGOEMPRESA = :E AND FC.CODIGOFUNCCONTR = "
                           ":C AND FC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCARGO X WHERE X.CODIGOEMPRESA = "
                           "FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND X.DATAINICIAL <= :D)",
                           VarArrayOf({empresa, contrato, data}));
  // With no job row at the date, the job code keeps its initial value.
  if (!cargo->Eof()) c.CodigoCargo = CampoInt(*cargo, "CODIGOCARGO");
  auto escala = ExecutarSQL(
      "SELECT FE.CODIGOESCALA, E.CARGAHORMENSAL FROM FUNCESCALA FE JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA "
      "WHERE FE.CODIGOEMPRESA = :E AND FE.CODIGOFUNCCONTR = :C AND FE.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM "
      "FUNCESCALA X WHERE X.CODIGOEMPRESA = FE.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR AND "
      "X.DATAINICIAL <= :D)",
      VarArrayOf({empresa, contrato, data}));
  int carga = 0;
  if (!escala->Eof()) {
    c.CodigoEscala = CampoInt(*escala, "CODIGOESCALA");
    carga = CampoInt(*escala, "CARGAHORMENSAL");
  }
  return PisoNormativo(linhas, c, tipoSalario, carga);
}

}  // namespace staffdesk
