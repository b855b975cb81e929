// What the S-5011 returns say of a company's contributions: the header of
// each return, its contribution groups and its amounts by contribution code.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"

namespace {

// The transaction of a return counts: processed, not an exclusion, and
// rectified by no processed transaction.
const char* const kTransacaoValida =
    " AND T.STATUS IN (8, 15) AND T.EVENTO <> 'S-3000' AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO TR"
    " WHERE TR.CODIGOEMPRESA = T.CODIGOEMPRESA AND TR.CODIGOESOCIALTRANSACAORETIF = T.CODIGOESOCIALTRANSACAO"
    " AND TR.STATUS IN (8, 15))";

// The fragments of this unit share fixed aliases: R for the return and T for its transaction. The
// period and transaction conditions rely on them, so each query has to name its return table R.
const char* const kJoinTransacao =
    " JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = R.CODIGOEMPRESA"
    " AND T.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO";

// Joins two return tables by company, transaction and event. It does not tell establishments or
// lotações of the same return apart; joins at those levels add SEQESTAB or SEQLOTACAO themselves.
std::string Mesmo(const char* a, const char* b) {
  const std::string x(a), y(b);
  return x + ".CODIGOEMPRESA = " + y + ".CODIGOEMPRESA AND " + x + ".CODIGOESOCIALTRANSACAO = " + y +
         ".CODIGOESOCIALTRANSACAO AND " + x + ".EVENTO = " + y + ".EVENTO";
}

// An inscription without ".", "-" and "/", cut to 14 characters.
std::string Inscricao(const std::string& coluna) {
  // The replacements are nested, innermost first, and the cut comes last so that punctuation does
  // not use up the 14 characters: "12.345.678/0001-90" becomes "12345678000190".
  return "{LEFT({REPLACE({REPLACE({REPLACE(" + coluna + ", '.', '')}, '-', '')}, '/', '')}, 14)}";
}

// The payroll establishment of the returned one.
std::string EstabPorInscricao(const char* alias) {
  // Either inscription may match, since an establishment can be returned under its federal number
  // or its CAEPF. The text refers to R and E, so both must be joined before it is used.
  const std::string a(alias);
  return a + ".CODIGOEMPRESA = R.CODIGOEMPRESA AND (" + Inscricao(a + ".INSCRFEDERAL") + " = E.NRINSC OR " +
         Inscricao(a + ".INSCRCAEPF") + " = E.NRINSC)";
}

// Opens the WHERE clause. Joins therefore have to come before it, and whatever follows must start
// with AND, as kTransacaoValida does.
const char* const kPeriodo =
    " WHERE R.PERAPUR BETWEEN :pDataInicial AND :pDataFinal AND R.INDAPURACAO = :pIndApuracao";

// A missing transaction becomes 0, so it can still be stored and used in a key.
std::int64_t Transacao(const pl::TField* f) { return f->IsNull() ? 0 : f->AsLargeInt(); }

}  // namespace

// --- header -----------------------------------------------------------------------------

void TnmoxOConsultaDadoEmpresaDCTFWeb::MapearCampos() { FMap = &FClientDataSet->Map<TMapDadoEmpresa>(); }

// Both queries return the same column names, so PopularDados need not know which one ran.
// Establishment 1 supplies the name and inscription shown for the company.
void TnmoxOConsultaDadoEmpresaDCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  std::string sql;
  // For workers alone the header comes from the S-5001 returns. The grouping folds them into one
  // row per company and period, so no single transaction or receipt applies: the transaction is 0
  // and the other return fields are typed NULLs. Otherwise each S-5011 return gives its own row,
  // matched by the first eight digits of the inscription; removing the dots is enough there, as
  // the slash and dash come after the eighth digit.
  if (FParamsDCTFweb.EhSoTrabalhador)
    sql = "SELECT R.CODIGOEMPRESA, CAST(0 AS BIGINT) AS CODIGOESOCIALTRANSACAO, R.PERAPUR AS COMPET, E.NOMEESTAB,"
          " E.INSCRFEDERAL, CAST(NULL AS VARCHAR(30)) AS NUMERORECIBO, CAST(NULL AS VARCHAR(30)) AS INDENFAPURDEBITO,"
          " CAST(NULL AS VARCHAR(30)) AS CLASSTRIB"
          " FROM ESOCIALEVENTORETORNO5001 R"
          " JOIN ESTAB E ON E.CODIGOEMPRESA = R.CODIGOEMPRESA AND E.CODIGOESTAB = 1" +
          std::string(kJoinTransacao) + kPeriodo + kTransacaoValida + FiltroEmpresa("R.CodigoEmpresa") +
          " GROUP BY R.CODIGOEMPRESA, R.PERAPUR, E.NOMEESTAB, E.INSCRFEDERAL ORDER BY 1, 2, 3";
  else
    sql = "SELECT R.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, R.PERAPUR AS COMPET, E.NOMEESTAB, E.INSCRFEDERAL,"
          " R.NRRECARQBASE AS NUMERORECIBO, R.IDEVENTO AS INDENFAPURDEBITO, R.CLASSTRIB"
          " FROM ESOCIALEVENTORETORNO5011 R"
          " JOIN ESTAB E ON E.CODIGOEMPRESA = R.CODIGOEMPRESA AND E.CODIGOESTAB = 1"
          " AND (R.NRINSC = {LEFT({REPLACE(E.INSCRFEDERAL, '.', '')}, 8)}"
          " OR {LEFT(R.NRINSC, 8)} = {LEFT({REPLACE(E.INSCRCAEPF, '.', '')}, 8)})" +
          std::string(kJoinTransacao) + kPeriodo + kTransacaoValida + FiltroEmpresa("R.CodigoEmpresa") +
          " ORDER BY R.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, R.PERAPUR";
  FCurDado = pl::ExecutarSQL(sql, ParamsPeriodo());
}

// Copies the query rows one to one, without looking for an existing row. The period goes through
// CompetLinha, as in the group and category data sets, so the same source period carries the same
// value in all three.
void TnmoxOConsultaDadoEmpresaDCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  pl::TnClientDataSet& c = *FCurDado;
  TMapDadoEmpresa& m = *FMap;
  for (c.First(); !c.Eof(); c.Next()) {
    FClientDataSet->Append();
    m.CodigoEmpresa->SetAsInteger(c.FieldByName("CODIGOEMPRESA")->AsInteger());
    m.CodigoeSocialTransacao->SetAsLargeInt(Transacao(c.FieldByName("CODIGOESOCIALTRANSACAO")));
    m.Compet->SetAsDateTime(CompetLinha(c.FieldByName("COMPET")->AsDateTime()));
    m.NomeEstab->SetAsString(c.FieldByName("NOMEESTAB")->AsString());
    m.InscrFederal->SetAsString(c.FieldByName("INSCRFEDERAL")->AsString());
    m.NumeroRecibo->SetAsString(c.FieldByName("NUMERORECIBO")->AsString());
    m.IndenfApurDebito->SetAsString(c.FieldByName("INDENFAPURDEBITO")->AsString());
    m.ClassTrib->SetAsString(c.FieldByName("CLASSTRIB")->AsString());
    FClientDataSet->Post();
  }
}

// --- contribution groups ----------------------------------------------------------------------

void TnmoxOConsultaGrupoContrDCTFWeb::MapearCampos() { FMap = &FClientDataSet->Map<TMapDadoGrupoContr>(); }

// Lists the lotações and contribution codes of each return. The codes are joined to the return as
// a whole and so repeat for every lotação; the grouping removes the duplicates left by
// establishments. The left joins keep a return that has no contribution code, and a missing
// lotação is read as '0'.
void TnmoxOConsultaGrupoContrDCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  const std::string sql =
      "SELECT R.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, R.PERAPUR AS COMPET, 0 AS CODIGOESTAB,"
      " COALESCE(L.CODLOTACAO, '0') AS CODIGOLOTACAO, C.TPCR AS CODIGORECEITACONTRIB"
      " FROM ESOCIALEVENTORETORNO5011 R" +
      std::string(kJoinTransacao) + " JOIN ESOCIALRET5011IDEESTAB E ON " + Mesmo("E", "R") +
      " LEFT JOIN ESOCIALRET5011INFOCRESTAB CE ON " + Mesmo("CE", "E") + " AND CE.SEQESTAB = E.SEQESTAB" +
      " LEFT JOIN ESOCIALRET5011IDELOTACAO L ON " + Mesmo("L", "E") + " AND L.SEQESTAB = CE.SEQESTAB" +
      " LEFT JOIN ESOCIALRET5011INFOCRCONTRIB C ON " + Mesmo("C", "R") + kPeriodo + kTransacaoValida +
      FiltroEmpresa("R.CodigoEmpresa") +
      " GROUP BY R.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, R.PERAPUR, COALESCE(L.CODLOTACAO, '0'), C.TPCR"
      " ORDER BY 1, 2, 3, 5, 6";
  FCurDado = pl::ExecutarSQL(sql, ParamsPeriodo());
}

// Turns contribution codes into groups. Several codes can lead to the same group, and it is stored
// once per company, transaction and period.
void TnmoxOConsultaGrupoContrDCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  pl::TnClientDataSet& c = *FCurDado;
  TMapDadoGrupoContr& m = *FMap;
  for (c.First(); !c.Eof(); c.Next()) {
    FDadosGrupo = FuncaoDCTFWeb->PegarGrupo(pl::StrToIntDef(pl::Trim(c.FieldByName("CODIGORECEITACONTRIB")->AsString()), 0), 0);
    const int empresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
    const std::int64_t transacao = Transacao(c.FieldByName("CODIGOESOCIALTRANSACAO"));
    const pl::TDateTime compet = CompetLinha(c.FieldByName("COMPET")->AsDateTime());
    // The lotação is not part of this key. A group found in several lotações keeps the one from
    // the first row in query order, and later rows are skipped.
    const bool existe = FClientDataSet->FindKey(
        {pl::Variant(empresa), pl::Variant(transacao), pl::Variant::FromDate(compet), pl::Variant(FDadosGrupo.Codigo)});
    if (existe) continue;
    FClientDataSet->Append();
    m.CodigoEmpresa->SetAsInteger(empresa);
    m.CodigoeSocialTransacao->SetAsLargeInt(transacao);
    m.Compet->SetAsDateTime(compet);
    m.CodigoGrupo->SetAsInteger(FDadosGrupo.Codigo);
    m.DescrGrupo->SetAsString(FDadosGrupo.Descricao);
    m.CodigoEstab->SetAsInteger(c.FieldByName("CODIGOESTAB")->AsInteger());
    // A lotação that is not a number is stored as 0, the same value a missing one gets.
    m.CodigoLotacao->SetAsInteger(pl::StrToIntDef(pl::Trim(c.FieldByName("CODIGOLOTACAO")->AsString()), 0));
    FClientDataSet->Post();
  }
}

// --- categories ---------------------------------------------------------------------------------

namespace {

// The level at which a return states an amount: for one establishment, or for the company as a
// whole.
enum class TRamo { Estabelecimento, Empresa };

// One select of the category union: the amounts per establishment (CE) or
// at company level (C), for companies of classification 3 (`simples`) or of
// any other one.
std::string RamoCategoria(TRamo ramo, bool simples, const std::string& filtroEmpresa) {
  // Builds the text piece by piece in clause order: columns, joins, then conditions. The order
  // matters, because later joins use the aliases of earlier ones and kPeriodo opens the WHERE
  // clause.
  const bool estab = ramo == TRamo::Estabelecimento;
  std::string s =
      "SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, R.PERAPUR AS COMPET, 0 AS CODIGOESTAB,"
      " L.CODLOTACAO AS CODIGOLOTACAO, L.FPAS, L.CODTERCS, E.ALIQRAT, E.FAP, E.ALIQRATAJUST,";
  // The two tables name their suspended amount differently. The aliases give every select the same
  // columns in the same order, which the UNION needs because it matches columns by position.
  s += estab ? " CE.TPCR AS CODIGORECEITA, CE.VRCR AS VALORRECEITA, CE.VRSUSPCR AS VALORSUSPENCAO"
             : " C.TPCR AS CODIGORECEITA, C.VRCR AS VALORRECEITA, C.VRCRSUSP AS VALORSUSPENCAO";
  // The configuration is the latest one starting no later than the end of the period. This is an
  // inner join, so a company without such a configuration gives no row.
  s += " FROM ESOCIALEVENTORETORNO5011 R" + std::string(kJoinTransacao) + " JOIN ESOCIALRET5011IDEESTAB E ON " +
       Mesmo("E", "R") +
       " JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = R.CODIGOEMPRESA AND CFG.DATAINICIAL = (SELECT MAX(CFG2.DATAINICIAL)"
       " FROM ESOCIALCFG CFG2 WHERE CFG2.CODIGOEMPRESA = R.CODIGOEMPRESA AND CFG2.DATAINICIAL <= :pDataFinal)";
  // Here the establishment of the payroll is a left join, since a lotação tied to another company
  // has no establishment of its own; the condition further down tells the two cases apart. At
  // company level establishment 1 is required, and the lotação is narrowed to those without an
  // outside company that carry the latest start date, because the amount belongs to no particular
  // lotação.
  if (estab) {
    s += " JOIN ESOCIALRET5011INFOCRESTAB CE ON " + Mesmo("CE", "E") + " AND CE.SEQESTAB = E.SEQESTAB" +
         " JOIN ESOCIALRET5011IDELOTACAO L ON " + Mesmo("L", "E") + " AND L.SEQESTAB = CE.SEQESTAB" +
         " LEFT JOIN ESOCIALRET5011INFOCRCONTRIB C ON " + Mesmo("C", "R") + " AND C.TPCR = CE.TPCR" +
         " LEFT JOIN ESTAB ES ON " + EstabPorInscricao("ES") +
         " JOIN LOTACAO LOT ON LOT.CODIGOEMPRESA = R.CODIGOEMPRESA"
         " AND CAST(LOT.CODIGOLOTACAO AS VARCHAR(30)) = L.CODLOTACAO";
  } else {
    s += " JOIN ESOCIALRET5011INFOCRCONTRIB C ON " + Mesmo("C", "R") + " JOIN ESOCIALRET5011IDELOTACAO L ON " +
         Mesmo("L", "E") + " AND L.SEQESTAB = E.SEQESTAB" + " JOIN ESTAB ES ON " + EstabPorInscricao("ES") +
         " AND ES.CODIGOESTAB = 1"
         " JOIN LOTACAO LOT ON LOT.CODIGOEMPRESA = R.CODIGOEMPRESA"
         " AND CAST(LOT.CODIGOLOTACAO AS VARCHAR(30)) = L.CODLOTACAO AND COALESCE(LOT.CODIGOOUTEMP, 0) = 0"
         " AND LOT.DATAINICIAL = (SELECT MAX(LOT2.DATAINICIAL) FROM LOTACAO LOT2"
         " WHERE LOT2.CODIGOEMPRESA = R.CODIGOEMPRESA AND COALESCE(LOT2.CODIGOOUTEMP, 0) = 0)";
  }
  // The organisation chart supplies the activity tested at the end. It is joined through both the
  // establishment and the lotação, so it has to come after them.
  if (simples)
    s += " JOIN ORGANOGRAMA ORG ON ORG.CODIGOEMPRESA = ES.CODIGOEMPRESA AND ORG.CODIGOESTAB = ES.CODIGOESTAB"
         " AND ORG.CODIGOTABGPS = LOT.CODIGOTABGPS";
  s += kPeriodo;
  s += kTransacaoValida;
  s += filtroEmpresa;
  // The two values of simples split the companies between the selects. A NULL classification
  // satisfies neither comparison and stays out of both.
  s += simples ? " AND CFG.CLASSIFTRIB = 3" : " AND CFG.CLASSIFTRIB <> 3";
  // An own lotação must have found its establishment, and one of an outside company must have
  // found none. At company level, a code is taken only if no establishment row of the same return
  // has it, so a code stated at both levels is not counted twice.
  if (estab)
    s += " AND ((COALESCE(LOT.CODIGOOUTEMP, 0) = 0 AND ES.CODIGOESTAB IS NOT NULL)"
         " OR (COALESCE(LOT.CODIGOOUTEMP, 0) <> 0 AND ES.CODIGOESTAB IS NULL))";
  else
    s += " AND NOT EXISTS (SELECT 1 FROM ESOCIALRET5011INFOCRESTAB CE2 WHERE " + Mesmo("CE2", "R") +
         " AND CE2.TPCR = C.TPCR)";
  // Activity 2 and activity 3 accept different codes, and for activity 3 the list also depends on
  // the level. The outer parenthesis opened in the first piece is closed by either ending, so both
  // endings must keep their closing parentheses when a list is edited.
  if (simples) {
    const char* cod = estab ? "CE.TPCR" : "C.TPCR";
    const std::string c(cod);
    s += " AND ((ORG.ATIVIDADESIMPLES = 2 AND " + c + " IN ('113801', '113821', '164601', '164621'))";
    if (estab)
      s += " OR (ORG.ATIVIDADESIMPLES = 3 AND " + c + " IN ('113803', '113823', '164602', '164622', '113806')))";
    else
      s += " OR (ORG.ATIVIDADESIMPLES = 3 AND " + c +
           " IN ('108201', '108221', '108202', '108222', '108203', '108223', '108204', '108224', '109901', '109902',"
           " '121802', '122102')))";
  }
  return s;
}

}  // namespace

void TnmoxOConsultaCategoriaeSocialDCTFWeb::MapearCampos() { FMap = &FClientDataSet->Map<TMapCategoriaeSocial>(); }

// Joins the four combinations of level and classification into one cursor. UNION drops identical
// rows, and the ORDER BY positions refer to the columns of the first select. The remuneration
// bases are loaded here as well, because PopularDados looks them up for each row.
void TnmoxOConsultaCategoriaeSocialDCTFWeb::CarregarDados() {
  TnmoxOConsultaDCTFWeb::CarregarDados();
  const std::string filtro = FiltroEmpresa("R.CodigoEmpresa");
  const std::string sql = RamoCategoria(TRamo::Estabelecimento, false, filtro) + " UNION " +
                          RamoCategoria(TRamo::Empresa, false, filtro) + " UNION " +
                          RamoCategoria(TRamo::Estabelecimento, true, filtro) + " UNION " +
                          RamoCategoria(TRamo::Empresa, true, filtro) + " ORDER BY 1, 2, 3, 4, 5";
  FCurDado = pl::ExecutarSQL(sql, ParamsPeriodo());
  CarregarBasesRemuneracao();
}

// CODCATEGAGRUP reduces the worker categories to two groups: 701 and 902 give 2, while 101 and 901
// give 1. SomarValoresSestSenat compares it with the result of PegarGrupoSegurado, so both must
// use the same numbering.
void TnmoxOConsultaCategoriaeSocialDCTFWeb::CarregarBasesRemuneracao() {
  const std::string sql =
      "SELECT DISTINCT R.CODIGOEMPRESA, R.CODIGOESOCIALTRANSACAO, R.PERAPUR AS COMPET, 0 AS CODIGOESTAB,"
      " CASE WHEN BRM.CODCATEG BETWEEN 700 AND 800 OR BRM.CODCATEG BETWEEN 902 AND 903 THEN 2 ELSE 1 END"
      " AS CODCATEGAGRUP, L.CODLOTACAO AS CODIGOLOTACAO, L.FPAS, L.CODTERCS, BRM.CODCATEG, BRM.VRCALCSEST,"
      " BRM.VRDESCSENAT, BRM.VRCALCSENAT, BRM.VRSALFAM, BRM.VRSALMAT"
      " FROM ESOCIALEVENTORETORNO5011 R" +
      std::string(kJoinTransacao) + " JOIN ESOCIALRET5011IDEESTAB E ON " + Mesmo("E", "R") +
      " LEFT JOIN ESOCIALRET5011IDELOTACAO L ON " + Mesmo("L", "E") + " AND L.SEQESTAB = E.SEQESTAB" +
      " JOIN ESOCIALRET5011BASESREMUN BRM ON " + Mesmo("BRM", "L") +
      " AND BRM.SEQESTAB = L.SEQESTAB AND BRM.SEQLOTACAO = L.SEQLOTACAO" + kPeriodo + kTransacaoValida +
      FiltroEmpresa("R.CodigoEmpresa") + " ORDER BY 1, 2, 3, 5, 6";
  FCurDadoRemun = pl::ExecutarSQL(sql, ParamsPeriodo());
}

// Adds up the bases that belong to the current row of FCurDado. It reads that cursor without
// moving it, so the caller can use it in the middle of its loop.
TRecordValoresSestSenat TnmoxOConsultaCategoriaeSocialDCTFWeb::SomarValoresSestSenat() {
  TRecordValoresSestSenat r;
  r.Limpar();
  pl::TnClientDataSet& c = *FCurDado;
  pl::TnClientDataSet& b = *FCurDadoRemun;
  // The bases know just groups 1 and 2. A code that leads to any other group finds an empty range
  // and adds nothing.
  const int grupo = FuncaoDCTFWeb->PegarGrupoSegurado(pl::StrToIntDef(pl::Trim(c.FieldByName("CODIGORECEITA")->AsString()), 0));
  // In annual mode the key is the first day of the year, not the period of the row.
  const pl::TDateTime data = Anual() ? pl::StartOfTheYear(FParamsDCTFweb.DataInicial)
                                     : c.FieldByName("COMPET")->AsDateTime();
  // The index is set before the range, and the four key values below follow its field order.
  b.SetIndexFieldNames("CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;COMPET;CODCATEGAGRUP");
  const std::vector<pl::Variant> chave{pl::Variant(c.FieldByName("CODIGOEMPRESA")->AsInteger()),
                                       pl::Variant(c.FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt()),
                                       pl::Variant::FromDate(data), pl::Variant(grupo)};
  b.SetRange(chave, chave);
  // The range must be lifted however the loop ends, or the next call would start from a restricted
  // cursor. The handler does this for an exception and passes it on; the line after it does so for
  // the normal end.
  try {
    const int fpas = c.FieldByName("FPAS")->AsInteger();
    const std::string tercs = c.FieldByName("CODTERCS")->AsString();
    for (b.First(); !b.Eof(); b.Next()) {
      // FPAS and CODTERCS are not in the index, so they are compared row by row. The lotação is
      // not compared: bases of other lotações with the same two codes count too.
      if (b.FieldByName("FPAS")->AsInteger() != fpas || b.FieldByName("CODTERCS")->AsString() != tercs) continue;
      r.VrCalcSest += b.FieldByName("VRCALCSEST")->AsFloat();
      r.VrDescSenat += b.FieldByName("VRDESCSENAT")->AsFloat();
      r.VrCalcSenat += b.FieldByName("VRCALCSENAT")->AsFloat();
      r.VrSalFam += b.FieldByName("VRSALFAM")->AsFloat();
      r.VrSalMat += b.FieldByName("VRSALMAT")->AsFloat();
    }
  } catch (...) {
    b.CancelRange();
    throw;
  }
  b.CancelRange();
  return r;
}

// Merges the query rows into one row per company, transaction, period, group, lotação and code.
// The select also carries rates such as ALIQRAT and FAP, so rows that differ just there arrive
// separately and meet here.
void TnmoxOConsultaCategoriaeSocialDCTFWeb::PopularDados() {
  TnmoxOConsultaDCTFWeb::PopularDados();
  pl::TnClientDataSet& c = *FCurDado;
  pl::TnClientDataSet& o = *FClientDataSet;
  TMapCategoriaeSocial& m = *FMap;
  for (c.First(); !c.Eof(); c.Next()) {
    const std::string codigo = pl::Trim(c.FieldByName("CODIGORECEITA")->AsString());
    FDadosGrupo = FuncaoDCTFWeb->PegarGrupo(pl::StrToIntDef(codigo, 0), 0);
    const pl::TDateTime compet = CompetLinha(c.FieldByName("COMPET")->AsDateTime());
    // Taken while the query cursor stands on this row, since the sums are chosen by its code,
    // transaction, period and FPAS.
    const TRecordValoresSestSenat sest = SomarValoresSestSenat();
    const int empresa = c.FieldByName("CODIGOEMPRESA")->AsInteger();
    const std::int64_t transacao = Transacao(c.FieldByName("CODIGOESOCIALTRANSACAO"));
    const int lotacao = pl::StrToIntDef(pl::Trim(c.FieldByName("CODIGOLOTACAO")->AsString()), 0);
    // The group is kept as text in this data set, unlike the integer in the group data set, so the
    // key has to use the text form too.
    const std::string grupo = std::to_string(FDadosGrupo.Codigo);
    // A known key is edited and its amounts grow; a new one is appended. Two rows of 100.00 and
    // 50.00 under the same key end as one row of 150.00. The key fields written below are the
    // values just searched for, so an edited row keeps its place.
    if (o.FindKey({pl::Variant(empresa), pl::Variant(transacao), pl::Variant::FromDate(compet), pl::Variant(grupo),
                   pl::Variant(lotacao), pl::Variant(codigo)}))
      o.Edit();
    else
      o.Append();
    m.CodigoEmpresa->SetAsInteger(empresa);
    m.CodigoeSocialTransacao->SetAsLargeInt(transacao);
    m.Compet->SetAsDateTime(compet);
    m.CodigoGrupo->SetAsString(grupo);
    m.CodigoEstab->SetAsInteger(0);
    m.CodigoLotacao->SetAsInteger(lotacao);
    m.CodigoReceitaEstab->SetAsInteger(0);
    m.CategeSocial->SetAsString(codigo);
    m.DescrCateg->SetAsString(PegarValorDicionario(codigo, "CODIGORECEITADCTFWEB"));
    m.FPAs->SetAsInteger(c.FieldByName("FPAS")->AsInteger());
    m.VlrOriginal->SetAsFloat(m.VlrOriginal->AsFloat() + c.FieldByName("VALORRECEITA")->AsFloat());
    m.VlrSuspensao->SetAsFloat(m.VlrSuspensao->AsFloat() + c.FieldByName("VALORSUSPENCAO")->AsFloat());
    m.VlrSalFamilia->SetAsFloat(m.VlrSalFamilia->AsFloat() + sest.VrSalFam);
    m.VlrMaternidade->SetAsFloat(m.VlrMaternidade->AsFloat() + sest.VrSalMat);
    // The query brings no column for these five amounts. They are set to zero before
    // CalcularSaldosCategoria receives the row, so it does not meet unset fields.
    for (const pl::MapField* f : {&m.VlrExclusao, &m.VlrParcelamento, &m.VlrCompesacao, &m.VlrRetencao, &m.VlrPagamento})
      (*f)->SetAsFloat(0);
    // Called again each time a row is merged, because the amounts it works from have just grown.
    CalcularSaldosCategoria(m);
    o.Post();
  }
}
