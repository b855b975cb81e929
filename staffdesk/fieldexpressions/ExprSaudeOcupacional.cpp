// Occupational health: medical exams (order, result authorisation, fields of
// the toxicological exams, PCMSO, complementary observation, laboratory) and
// the work-accident communications (CAT).
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialMotivoCategoria.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialSST.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// A column of the company's eSocial configuration in force today (0 when
// none or null).
int ColunaCFGEmpresa(int empresa, const char* coluna) {
  // Sorting by DATAINICIAL descending puts the latest configuration already started at the top, so
  // the first row is the one in force. The column name is joined into the SQL text, so callers
  // must pass a fixed name, as the two uses below do; company and date are bound.
  auto ds = pl::ExecutarSQL(std::string("SELECT ") + coluna +
                                " FROM ESOCIALCFG WHERE CODIGOEMPRESA = :E AND DATAINICIAL <= :D ORDER BY DATAINICIAL DESC",
                            pl::VarArrayOf({empresa, Variant::FromDate(pl::DataAtual())}));
  return ds->IsEmpty() ? 0 : pl::VarToIntDef(ds->Fields(0)->AsVariant(), 0);
}

// Gives 0 when the exam has no row or its type is null, so the callers compare against a plain
// integer and need no null check.
int TipoExame(int exame) {
  return pl::VarToIntDef(ValorCampo("EXAMEMEDICO", "TIPOEXAMEMED", "CODIGOEXAMEMED = " + VInt(exame)), 0);
}

}  // namespace

Variant TnMoxFieldExpressions::PREENCHERORDEMDOEXAME(const pl::TListaParametros& p) {
  return Variant(pl::PreencherOrdemExame(ArgInt(p, 1), ArgInt(p, 2), ArgData(p, 3), ArgInt(p, 4)));
}

// Company, contract and exam must have text before the authorisation is looked up; the exam date
// is not part of that test but still narrows the row.
Variant TnMoxFieldExpressions::HABILITARRESULTADOEXAME(const pl::TListaParametros& p) {
  if (Arg(p, 1).empty() || Arg(p, 2).empty() || Arg(p, 3).empty()) return Variant(false);
  const Variant v = ValorCampo("FUNCEXAMEMED", "AUTORIZOU",
                               "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)) +
                                   " AND CODIGOEXAMEMED = " + VInt(ArgInt(p, 3)) + " AND DATAEXAME = " +
                                   VData(ArgData(p, 4)));
  // A missing row or a null AUTORIZOU becomes 0 and keeps the result disabled; a value above 0
  // enables it.
  return Variant(pl::VarToIntDef(v, 0) > 0);
}

// UTILIZAPPP decides three ways: 1 enables the fields for whatever date, 2 makes it depend on the
// exam date, and other values, including the 0 of a company with no configuration, disable them.
Variant TnMoxFieldExpressions::HABILITACAMPOSEXAMEMEDICO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1);
  if (empresa <= 0) return Variant(false);
  const int ppp = ColunaCFGEmpresa(empresa, "UTILIZAPPP");
  if (ppp == 1) return Variant(true);
  if (ppp != 2) return Variant(false);
  const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
  // The comparison is strict: with UTILIZAPPP 2, an exam dated the day before the phase 4 date
  // enables the fields, while one dated on that day does not.
  return Variant(pl::PegarDataFaseamento(cfg.TipoAmbiente, cfg.Faseamento, 4) > ArgData(p, 2));
}

Variant TnMoxFieldExpressions::POSSUIPCMSO(const pl::TListaParametros& p) {
  return Variant(ColunaCFGEmpresa(ArgInt(p, 1), "POSSUIPCMSO") == 1);
}

// Two conditions must hold together: the exam's type is toxicological and the date in argument 3
// is on or after the technical note date of the company. An argument without a value answers no
// before the tables are read.
Variant TnMoxFieldExpressions::EXAMEATENDENOTA0324(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  const int empresa = ArgInt(p, 1);
  return Variant(pl::EhExameToxicologico(TipoExame(ArgInt(p, 2))) &&
                 ArgData(p, 3) >= pl::PegarDataNotaTecnica(empresa, 1));
}

// From the technical note date on, the field is enabled for every exam type, so the type is looked
// up just for earlier dates. Before it, toxicological exams disable the field, and so does the
// type at IntExameMedico[8] when argument 4 reads as true; other types leave it enabled.
Variant TnMoxFieldExpressions::HABILITARCODIGOCORPOCLINICO(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  const pl::TDateTime data = ArgData(p, 3);
  if (data >= pl::PegarDataNotaTecnica(ArgInt(p, 1), 1)) return Variant(true);
  const int tipo = TipoExame(ArgInt(p, 2));
  const bool noConjunto = pl::EhExameToxicologico(tipo) ||
                          (pl::StrToBoolDef(pl::Trim(Arg(p, 4)), false) && tipo == pl::IntExameMedico[8]);
  return Variant(!noConjunto);
}

Variant TnMoxFieldExpressions::OBSERVACAOCOMPLEMENTAROBRIGATORIA(const pl::TListaParametros& p) {
  return Variant(pl::ProcedimentoExigeObservacao(pl::ProcedimentoDiagnosticoValueToEnum(ArgInt(p, 1))));
}

// The stored text is returned unchanged, punctuation included, but only when it holds at least one
// digit. A value made of nothing but mask characters, such as "../-", therefore comes back as
// empty text. TIPOINSCR = 2 leaves out companies registered under another type.
Variant TnMoxFieldExpressions::PEGARVALORCNPJLAB(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  const std::string inscr = pl::VarToStr(
      ValorCampo("OUTRAEMPRESA", "INSCRFEDERAL", "CODIGOOUTEMP = " + VInt(ArgInt(p, 1)) + " AND TIPOINSCR = 2"));
  for (char c : inscr)
    if (c >= '0' && c <= '9') return Variant(inscr);
  return Variant(std::string());
}

// Argument 5 carries one extra character after the column name, which is dropped: "ABC1" reads
// column ABC. An empty argument or a single character leaves no name and gives null. The emptiness
// test before pop_back is needed because calling it on an empty string is undefined.
Variant TnMoxFieldExpressions::CARREGARDADOSCAT(const pl::TListaParametros& p) {
  std::string coluna = Arg(p, 5);
  if (!coluna.empty()) coluna.pop_back();
  if (coluna.empty()) return Variant::Null();
  // A column name cannot be a bound parameter, so it must pass this check before it is joined to
  // the SQL.
  ValidarNomeColuna(coluna, "CARREGARDADOSCAT");
  auto ds = pl::ExecutarSQL("SELECT  " + coluna + " FROM FUNCCATSST " " WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
                            " AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR " " AND DATACAT = :DATACAT "
                            " AND NUMEROACIDENTE = :NUMEROACIDENTE " " AND SEQ = 1",
                            pl::VarArrayOf({ArgInt(p, 1), ArgInt(p, 2), Variant::FromDate(ArgData(p, 3)), ArgInt(p, 4)}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return Variant::Null();
  return ds->Fields(0)->AsVariant();
}

// The condition limits the SEQ numbering to one company, contract, CAT date and accident number,
// so each such combination has its own sequence.
Variant TnMoxFieldExpressions::BUSCASEQUENCIACATSST(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  return Variant(static_cast<int>(pl::nDMSQLDataSet().PegarProximoCodigoSomente(
      "FUNCCATSST", "SEQ",
      "CODIGOEMPRESA = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)) +
          " AND DATACAT = " + VData(ArgData(p, 3)) + " AND NUMEROACIDENTE = " + VInt(ArgInt(p, 4)))));
}

// Answers yes when the contract's category is one of the two avulso kinds and argument 2 is blank.
// A contract without a category is treated as code 0.
Variant TnMoxFieldExpressions::HABILITARESTABEMPCAT(const pl::TListaParametros& p) {
  const int codigo =
      pl::VarToIntDef(ValorCampo("FUNCCONTRATO", "CATEGESOCIAL", "CODIGOFUNCCONTR = " + VInt(ArgInt(p, 1))), 0);
  const pl::TneSocialCategoria cat = pl::CategoriaESocialDeCodigo(codigo);
  const bool avulso = cat == pl::TneSocialCategoria::nctAvulsoPortuario ||
                      cat == pl::TneSocialCategoria::nctAvulsoNaoPortuario;
  return Variant(avulso && pl::Trim(Arg(p, 2)).empty());
}

// Argument 2 must be 1, otherwise the answer is no. Type 1 then enables the hour on both sides of
// the cutoff, and type 3 joins it from the cutoff on. For type 3 on 10 July 2022, TipoAmbiente 1
// has a cutoff of 20 July and answers no, while other environments, with 4 July, answer yes.
Variant TnMoxFieldExpressions::HABILITARHORAATEACIDTRABFUNCCATSST(const pl::TListaParametros& p) {
  const bool producao = pl::eSocialMox().PegarCFGEmpresa(ArgInt(p, 1), true).TipoAmbiente == 1;
  const pl::TDateTime corte = producao ? pl::EncodeDate(2022, 7, 20) : pl::EncodeDate(2022, 7, 4);
  if (ArgInt(p, 2) != 1) return Variant(false);
  const int tipo = ArgInt(p, 3);
  if (ArgData(p, 4) >= corte) return Variant(tipo == 1 || tipo == 3);
  return Variant(tipo == 1);
}

}  // namespace staffdesk
