/*
 * Turns the recorded contribution bases of a competence into charge rows for employees and third
 * parties. A run takes the periods from the employee bases, loads the cursors and the rules, and
 * makes the employee pass before the third-party pass. Each pass gathers a base row's placement,
 * company data and rate sources in a TContexto, lets the matching rules report charges through a
 * callback, merges charges of the same key and writes the result in one block. The lookup cursors
 * are shared and read at their current row, so a value must be read before the next search on the
 * same cursor.
 */
#include "wagecore/employercontributions/nMoxOCalculoPatronalEncargo.h"

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

using namespace pl;

namespace {

constexpr int kTipoMensagem = 1;
constexpr int kOrigemDadoSistema = 1;  // TnOrigemDado member of ordinal 1

// No field, a null and text that is not a number all give `semValor`. Callers pass -1 where 0
// could be taken for a real code, so that absent data stays apart from it.
int Inteiro(const TField* f, int semValor = 0) {
  if (f == nullptr || f->IsNull()) return semValor;
  if (IsTextFieldType(f->DataType())) return StrToIntDef(Trim(f->AsString()), semValor);
  return static_cast<int>(f->AsLargeInt());
}
int Inteiro(TnClientDataSet& ds, std::string_view campo, int semValor = 0) {
  return Inteiro(ds.FieldByName(campo), semValor);
}
// Serves the cost centre, which is kept as a 64-bit number, and Nulo. Null becomes 0, the
// in-memory mark for "none".
std::int64_t Inteiro64(TnClientDataSet& ds, std::string_view campo) {
  const TField* f = ds.FieldByName(campo);
  if (f->IsNull()) return 0;
  if (IsTextFieldType(f->DataType())) return StrToIntDef(Trim(f->AsString()), 0);
  return f->AsLargeInt();
}
std::string Texto(TnClientDataSet& ds, std::string_view campo) { return ds.FieldByName(campo)->AsString(); }
double Real(TnClientDataSet& ds, std::string_view campo) { return ds.FieldByName(campo)->AsFloat(); }

// True while the current row carries the key values in the leading fields.
bool MesmaChave(TnClientDataSet& ds, const std::vector<std::string>& campos, const std::vector<Variant>& chave) {
  for (std::size_t i = 0; i < chave.size(); ++i) {
    const TField* f = ds.FieldByName(campos[i]);
    const Variant& v = chave[i];
    if (v.IsString()) {
      if (f->AsString() != v.AsString()) return false;
    } else if (v.Type() == VarType::Date) {
      if (DateOf(f->AsDateTime()) != DateOf(v.AsDateTime())) return false;
    } else if (f->AsLargeInt() != v.AsInt64()) {
      return false;
    }
  }
  return true;
}

// Splits "A;B;C" into trimmed names, in index order, so that MesmaChave can pair them with key
// values by position. A dataset without an index gives one empty name.
std::vector<std::string> CamposIndice(TnClientDataSet& ds) {
  std::vector<std::string> r;
  std::string s = ds.GetIndexFieldNames();
  std::size_t ini = 0;
  while (ini <= s.size()) {
    const std::size_t fim = s.find(';', ini);
    r.push_back(Trim(s.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini)));
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  return r;
}

// Exact search on the leading index fields; a miss leaves no row current.
bool Buscar(TnClientDataSet* ds, const std::vector<Variant>& chave) {
  // A cursor that was not loaded or has no rows counts as a miss, so callers need no test of their
  // own. The key values must come in the order set by IndexarCursores for that cursor.
  if (ds == nullptr || ds->IsEmpty()) return false;
  return ds->FindKey(chave);
}

// A termination's period (kinds 60 and 61), whose contracts have no payroll
// row (FUNCPERCALCULO) of it.
bool PeriodoDeRescisao(int tipoCalc) { return tipoCalc == 60 || tipoCalc == 61; }

// Makes current the contract's latest work place dated up to `ate` (the
// work places indexed by company, contract and date).
bool LocalAte(TnClientDataSet* ds, int empresa, int func, TDateTime ate) {
  // With two of the three index fields given, the search starts the walk at the contract's rows,
  // which follow in date order.
  if (!Buscar(ds, {Variant(empresa), Variant(func)})) return false;
  TBookmark achado;
  for (; !ds->Eof(); ds->Next()) {
    // Stopping at the first later date is right only because the index sorts by DATATRANSF. With
    // transfers in March and June and `ate` at the end of May, the March row is kept.
    if (ds->FieldByName("CODIGOEMPRESA")->AsInteger() != empresa ||
        ds->FieldByName("CODIGOFUNCCONTR")->AsInteger() != func ||
        DateOf(ds->FieldByName("DATATRANSF")->AsDateTime()) > ate)
      break;
    achado = ds->GetBookmark();
  }
  // The contract's first workplace may itself be later than `ate`; then nothing was marked and
  // there is no workplace to use.
  if (!achado.Valid()) return false;
  ds->GotoBookmark(achado);
  return true;
}

// `alias` has to bring its own dot, as in "A.", because the column name is simply appended to it.
std::string CondicaoEmpresas(std::string_view alias, std::string_view empresas, bool comAnd = false) {
  return FilterInterval(std::string(alias) + "CODIGOEMPRESA", Trim(empresas), tiNumeric, 0, comAnd);
}

std::string Num(std::int64_t v) { return std::to_string(v); }

void Indexar(TnClientDataSet* ds, std::string_view campos) {
  if (ds != nullptr) ds->SetIndexFieldNames(campos);
}

// The order of the columns is a contract: the AppendRecord calls of both passes fill them by
// position. The employee form has 23 columns; the third-party form has 21, with one payee code for
// period and contract and no CODIGOPROFTIPOAULA.
void CriarEstrutura(TnClientDataSet& ds, bool terceiro) {
  ds.AddField("CODIGOIMPOSTO", ftInteger);
  ds.AddField("VARIACAOIMPOSTO", ftInteger);
  ds.AddField("COMPETPERAPUR", ftDate);
  ds.AddField("CODIGOEMPRESA", ftInteger);
  if (terceiro) {
    ds.AddField("CODIGOTERC", ftInteger);
  } else {
    ds.AddField("CODIGOPERCALCULO", ftInteger);
    ds.AddField("CODIGOFUNCCONTR", ftInteger);
  }
  ds.AddField("INDAPURACAO", ftInteger);
  ds.AddField("SEQ", ftInteger);
  ds.AddField("REGRA", ftInteger);
  ds.AddField("CODIGOCENTROCUSTO", ftLargeint);
  ds.AddField("CODIGOOUTEMP", ftInteger);
  if (!terceiro) ds.AddField("CODIGOPROFTIPOAULA", ftInteger);
  ds.AddField("ORIGEMLOTACAO", ftInteger);
  ds.AddField("CODIGOFPAS", ftInteger);
  ds.AddField("TIPOLOTACAO", ftInteger);
  ds.AddField("CODIGOLOTACAO", ftInteger);
  ds.AddField("FATOR", ftFloat);
  ds.AddField("ALIQUOTA", ftFloat);
  ds.AddField("BASECALCULO", ftFloat);
  ds.AddField("VALOR", ftFloat);
  ds.AddField("CODIGOUSUARIO", ftInteger);
  ds.AddField("DATAHORALCTO", ftDateTime);
  ds.AddField("ORIGEMDADO", ftInteger);
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

// In memory 0 means that there is no cost centre, other company or class type; in the database
// that is a null, not a code 0.
Variant NuloSeZero(std::int64_t v) { return v == 0 ? Variant::Null() : Variant(static_cast<long long>(v)); }

// The amounts stored: cents, half away from zero, the same on every database.
double Centavos(double v) { return RoundValor(v, 2); }

}  // namespace

// Lotação in use and the data of a base row's placement.
struct TCalculoEncargo::TLotacao {
  // Set once a placement valid in the competence has been read; until then the codes below are
  // just zeros and must not be used.
  bool Achou = false;
  int Origem = 0, FPAS = 0, Tipo = 0, Codigo = 0;
  // -1 means not known, which is also what a branch placement keeps, since that column is not read
  // for it.
  int AtividadeSimples = -1;
};

struct TCalculoEncargo::TContexto {
  // Everything the rules need to know about one base row. The loops create it anew for each row,
  // so nothing found for one row can pass to the next. Codes that start at -1 stay so when their
  // lookup misses, and then fit only rule lists that are empty or hold a -1 item.
  int Empresa = 0;
  int Estab = 0;  // workplace (employee's location or the payment's)
  std::string ClassifOrgan;
  // Other company
  int CodigoOutEmp = 0;
  int TipoOutEmp = -1, TipoObra = -1, TipoEmpreitada = -1, TipoInscrOutraEmp = -1;
  bool TemDataOpcaoDesoner = false;
  TLotacao LotOutra, LotOrganograma, LotEstab;
  // Points to one of the three placements of this same object, so a copied context would still
  // point into the one it was copied from.
  const TLotacao* Lotacao = nullptr;
  bool TestaAtividadeSimples = false;
  int TipoInscrEstab = -1;
  // Company configuration
  int ClassifTrib = -1, IndOpcCP = -1, IndCooperativa = -1, DesoneraFolha = 0, IndConstrutora = -1;
  int TipoCalc = -1, TipoIntegracao = -1;
  TFontesAliquota Fontes;
};

TCalculoEncargo::TCalculoEncargo() = default;
TCalculoEncargo::~TCalculoEncargo() = default;

// --- entry ----------------------------------------------------------------------

void TCalculoEncargo::GerarCalculoEncargo() {
  try {
    // The periods have to be known first because CarregarCursores filters the payroll rows by
    // them, and both passes need cursors and rules. Whether the run ends well or throws, the
    // cursors are released, and with them the in-memory charge rows.
    DefinirPeriodosDeCalculo(CDSBaseCalcNormal);
    CarregarCursores();
    BuscarRegrasEncargoEsocial();
    InserirCalculoEncargosNormal();
    InserirCalculoEncargosTerceiro();
  } catch (...) {
    DestruirCursores();
    throw;
  }
  DestruirCursores();
}

void TCalculoEncargo::DefinirPeriodosDeCalculo(TnClientDataSet* ACdsBaseCalculo) {
  if (ACdsBaseCalculo == nullptr) return;
  std::string lista;
  int anterior = 0;
  const TBookmark marca = ACdsBaseCalculo->GetBookmark();
  for (ACdsBaseCalculo->First(); !ACdsBaseCalculo->Eof(); ACdsBaseCalculo->Next()) {
    const int p = Inteiro(*ACdsBaseCalculo, "CODIGOPERCALCULO");
    // Comparing with the previous row merely shortens the list: periods 3, 3, 5, 3 give "3;5;3",
    // and ExtrairNumerosUnicos removes the repeated 3. The bases therefore need not be sorted by
    // period.
    if (p != anterior) {
      if (!lista.empty()) lista += ';';
      lista += Num(p);
      anterior = p;
    }
  }
  // The list belongs to the caller, so its current row is put back after the walk.
  if (marca.Valid()) ACdsBaseCalculo->GotoBookmark(marca);
  FPeriodosCalculo = ExtrairNumerosUnicos(lista);
}

std::string TCalculoEncargo::ExtrairNumerosUnicos(std::string_view AEntrada) {
  // The order is that of text, not of numbers: "9;10;9" gives "10;9". That does no harm to a list
  // used as a filter.
  std::set<std::string> itens;  // text order, as a sorted text list
  if (!AEntrada.empty()) {
    std::size_t ini = 0;
    while (true) {
      const std::size_t fim = AEntrada.find(';', ini);
      itens.insert(std::string(AEntrada.substr(ini, fim == std::string_view::npos ? std::string_view::npos : fim - ini)));
      if (fim == std::string_view::npos) break;
      ini = fim + 1;
    }
  }
  std::string r;
  for (const auto& s : itens) {
    if (!r.empty()) r += ';';
    r += s;
  }
  return r;
}

// The field orders here are the key orders of the Buscar calls; changing one means changing the
// other. Where COMPETINICIAL closes the index, EscolherInicio scans the rows of the shorter key
// and the caller then searches again with the start date added.
void TCalculoEncargo::IndexarCursores() {
  Indexar(FCDSFuncPerCalculo.get(), "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR");
  Indexar(FCDSFuncLocal.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF");
  Indexar(FCDSFuncAdicional.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  Indexar(FCDSOutraEmpEmpLotacao.get(), "CODIGOEMPRESA;CODIGOOUTEMP;COMPETINICIAL");
  Indexar(FCDSOutraEmpEmp.get(), "CODIGOEMPRESA;CODIGOOUTEMP");
  Indexar(FCDSOutraEmpresa.get(), "CODIGOOUTEMP");
  Indexar(FCDSOrganogramaLotacao.get(), "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;COMPETINICIAL");
  Indexar(FCDSCfgEstabMOXLotacao.get(), "CODIGOEMPRESA;CODIGOESTAB;COMPETINICIAL");
  Indexar(FCDSEstab.get(), "CODIGOEMPRESA;CODIGOESTAB");
  Indexar(FCDSESocialCFG.get(), "CODIGOEMPRESA");
  Indexar(FCDSIntegracaoFapEstab.get(), "CODIGOEMPRESA;CODIGOESTAB");
  Indexar(FCDSIntegracaoFapObra.get(), "CODIGOEMPRESA;CODIGOOUTEMP");
  Indexar(FCDSInssReceita.get(), "CODIGOEMPRESA");
  Indexar(FCDSGPSReceitaSimples.get(), "CODIGOEMPRESA");
  Indexar(FCDSPeriodoCalculo.get(), "CODIGOEMPRESA;CODIGOPERCALCULO");
  Indexar(FCDSTerceiroPgto.get(), "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ");
}

void TCalculoEncargo::CarregarCursores() {
  TSQLCalculoPatronal& s = SQLCalculoPatronal();
  const std::string empresas = CondicaoEmpresas("", Empresas);
  const std::string empresasA = CondicaoEmpresas("A.", Empresas);
  const TDateTime compet = DateOf(Compet);
  const TDateTime fimMes = DateOf(EndOfTheMonth(compet));
  const TDateTime inicioMes = StartOfTheMonth(compet);
  // With no periods, as when the run has no employee bases, the condition is left out altogether
  // and the query is restricted by company alone.
  const std::string periodos =
      FPeriodosCalculo.empty() ? std::string()
                               : FilterInterval("CODIGOPERCALCULO", MontarInclusion(FPeriodosCalculo), tiNumeric, 0, true);
  FCDSFuncPerCalculo = ExecutarSQL(Format(s.GetSQLFuncPerCalulo(), {empresas, periodos}));
  FCDSFuncLocal = ExecutarSQL(Format(s.GetSQLFuncLocal(), {empresas}));
  FCDSFuncAdicional = ExecutarSQL(Format(s.GetSQLFuncAdicional(), {empresasA}), Variant::FromDate(fimMes));
  FCDSOutraEmpEmpLotacao = ExecutarSQL(Format(s.GetSQLOutraEmpEmpLotacao(), {empresas}));
  FCDSOutraEmpEmp = ExecutarSQL(Format(s.GetSQLOutraEmpEmp(), {empresas}));
  FCDSOutraEmpresa = ExecutarSQL(s.GetSQLOutraEmpresa());
  FCDSOrganogramaLotacao = ExecutarSQL(Format(s.GetSQLOrganogramaLotacao(), {empresas}));
  FCDSCfgEstabMOXLotacao = ExecutarSQL(Format(s.GetSQLCfgEstabMOXLotacao(), {empresas}));
  FCDSEstab = ExecutarSQL(Format(s.GetSQLEstab(), {empresas}));
  FCDSESocialCFG = ExecutarSQL(Format(s.GetSQLESocialCFG(), {empresasA}), Variant::FromDate(fimMes));
  // Bound by position, year before month. The FAP queries take no company condition, so the
  // company is told apart later by the search key.
  const Variant anoMes{YearOf(compet), MonthOf(compet)};
  FCDSIntegracaoFapEstab = ExecutarSQL(s.GetSQLIntegracaoFAPEstab(), anoMes);
  FCDSIntegracaoFapObra = ExecutarSQL(s.GetSQLIntegracaoFAPObra(), anoMes);
  // This cursor gets no index and is not searched: the special-retirement rates are read from its
  // current row.
  FCDSAcrescimoSAT = ExecutarSQL(s.GetSQLAcrescimoSat(), Variant::FromDate(compet));
  FCDSInssReceita = ExecutarSQL(s.GetSQLInssReceita(), Variant::FromDate(inicioMes));
  FCDSGPSReceitaSimples = ExecutarSQL(s.GetSQLGPSReceitaSimples(), Variant::FromDate(inicioMes));
  FCDSPeriodoCalculo = ExecutarSQL(Format(s.GetSQLPeriodoCalculo1(), {empresas}));
  FCDSTerceiroPgto = ExecutarSQL(Format(s.GetSQLTerceiroPgto(), {empresas}), Variant::FromDate(compet));
  // The indexes are set last because they apply to the datasets just opened.
  IndexarCursores();
}

void TCalculoEncargo::BuscarRegrasEncargoEsocial() {
  // The rules are asked for as of the last day of the month, whatever day Compet itself carries.
  // They are loaded once and walked in full for each base row that uses them.
  FCDSRegraEncargoESocial =
      ExecutarSQL(SQLCalculoPatronal().GetSQLRegraEncargoESocial(), Variant::FromDate(DateOf(EndOfTheMonth(Compet))));
  CarregarRegrasFGTS();
}

void TCalculoEncargo::DestruirCursores() {
  // A cursor added to the class belongs in this list too, otherwise it stays loaded after the run.
  for (auto* c : {&FCDSRegraEncargoESocial, &FCDSRegrasFGTS, &FCDSCalculoEncargosNormal, &FCDSTerceiroPgtoEncargos,
                  &FCDSFuncPerCalculo, &FCDSFuncLocal, &FCDSOutraEmpEmpLotacao, &FCDSOutraEmpEmp, &FCDSOutraEmpresa,
                  &FCDSOrganogramaLotacao, &FCDSCfgEstabMOXLotacao, &FCDSEstab, &FCDSESocialCFG, &FCDSFuncAdicional,
                  &FCDSInssReceita, &FCDSGPSReceitaSimples, &FCDSIntegracaoFapEstab, &FCDSIntegracaoFapObra,
                  &FCDSAcrescimoSAT, &FCDSTerceiroPgto, &FCDSPeriodoCalculo})
    DestruirSQL(*c);
}

// --- FGTS rules and rates ---------------------------------------------------------

void TCalculoEncargo::CarregarRegrasFGTS() {
  // A rule table held in memory, not read from the database. The text columns are ";" lists tested
  // by ValidaInteiroEmString, and an empty one sets no condition. It is matched against bases of
  // tax group 82.
  FCDSRegrasFGTS = std::make_unique<TnClientDataSet>();
  auto& ds = *FCDSRegrasFGTS;
  ds.AddField("INCIDESOCIAL", ftString, 100);
  ds.AddField("INDAPURACAO", ftString, 100);
  ds.AddField("CATEGESOCIAL", ftString, 100);
  ds.AddField("CODIGOTIPOCALC", ftString, 100);
  ds.AddField("TIPOINTEGRACAO", ftString, 100);
  ds.AddField("IMPOSTO", ftInteger);
  ds.AddField("VARIACAO", ftInteger);
  ds.AddField("REGRA", ftInteger);
  ds.AddField("ALIQUOTA", ftFloat);
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
  const char* a = "101;102;104;105;106;111;201;202;301;302;303;306;307;309;310;312;721";
  const char* b = "101;102;104;105;106;111;201;202;301;302;303;306;307;309;310;311;721";
  // These categories have a list of their own because their rate is 2 and not 8. A category in
  // none of the three lists fits no rule, so its base brings no FGTS charge.
  const char* aprendiz = "103;107;108";
  const char* inc1 = "11;21;91;93";
  const char* inc2 = "12;92";
  const Variant vazio = Variant::Null();
  // Columns in the order of AddField. A base of incidence 11, INDAPURACAO 1 and category 101 in a
  // period of calculation type 1 misses this row, which wants type 7, and meets the next: tax
  // 1000, variation 11, rule 2, rate 8.
  ds.AppendRecord({inc1, "1", a, "7", "1", 1000, 11, 1, 8.0});
  ds.AppendRecord({inc1, "1", a, "1", vazio, 1000, 11, 2, 8.0});
  ds.AppendRecord({inc2, "1;2", b, "7", "1", 1000, 12, 3, 8.0});
  ds.AppendRecord({inc2, "1;2", b, "1;20;21", vazio, 1000, 12, 4, 8.0});
  ds.AppendRecord({inc1, "1", aprendiz, "7", "1", 1000, 15, 5, 2.0});
  ds.AppendRecord({inc1, "1", aprendiz, "1", vazio, 1000, 15, 6, 2.0});
  ds.AppendRecord({inc2, "1;2", aprendiz, "7", "1", 1000, 16, 7, 2.0});
  ds.AppendRecord({inc2, "1;2", aprendiz, "1;20;21", vazio, 1000, 16, 8, 2.0});
  // The trailing ";" adds an empty item that counts as -1, so these rows also take a period whose
  // calculation type is unknown, provided its integration type is 3.
  ds.AppendRecord({inc1, "1", a, "5;7;", "3", 1000, 13, 9, 8.0});
  ds.AppendRecord({inc2, "1", a, "5;7;", "3", 1000, 14, 10, 8.0});
  ds.AppendRecord({inc1, "1", aprendiz, "5;7;", "3", 1000, 17, 11, 2.0});
  ds.AppendRecord({inc2, "1", aprendiz, "5;7;", "3", 1000, 18, 12, 2.0});
  ds.First();
}

bool TCalculoEncargo::ValidaInteiroEmString(int valor, std::string_view lista, bool vazioAceita) {
  // An empty list means "no condition" for a matching column, but "no member" for the incidence
  // lists that decide the sign of a charge; `vazioAceita` tells the two apart.
  if (vazioAceita && lista.empty()) return true;
  if (lista.empty()) return false;
  // Items end at ";" and at blanks (blanks skipped); a trailing ";" makes
  // one more, empty item. Empty or non-numeric items count as -1.
  std::size_t ini = 0;
  while (true) {
    const std::size_t fim = lista.find(';', ini);
    const std::string_view parte =
        lista.substr(ini, fim == std::string_view::npos ? std::string_view::npos : fim - ini);
    // Notes whether the item held anything but blanks, so that an empty item can be told from one
    // that did not match.
    bool algum = false;
    std::size_t i = 0;
    while (i < parte.size()) {
      while (i < parte.size() && std::isspace(static_cast<unsigned char>(parte[i]))) ++i;
      if (i >= parte.size()) break;
      std::size_t j = i;
      while (j < parte.size() && !std::isspace(static_cast<unsigned char>(parte[j]))) ++j;
      algum = true;
      // "5;7" with 7 is a match on the second item, and "5 7" gives the same result because blanks
      // also part items.
      if (StrToIntDef(parte.substr(i, j - i), -1) == valor) return true;
      i = j;
    }
    if (!algum && valor == -1) return true;
    if (fim == std::string_view::npos) break;
    ini = fim + 1;
  }
  return false;
}

bool TCalculoEncargo::EhIncidenciaValidaSemDataFinal(TDateTime compet, TDateTime inicioLinha,
                                                     TDateTime inicioEscolhido) {
  // Picks the row whose start is nearest to the competence without lying after it. With the
  // competence in June, a start in January is taken first, one in March replaces it, and one in
  // July is refused.
  const TDateTime c = DateOf(compet);
  if (DateOf(inicioLinha) > c) return false;
  // 0 stands for "none chosen yet", so the first row that has started is taken whatever its age.
  if (inicioEscolhido == 0) return true;
  // The strict comparison keeps the row already chosen when two start on the same day.
  return DaysBetween(c, inicioLinha) < DaysBetween(c, inicioEscolhido);
}

double TCalculoEncargo::BuscarAliquotaAposentadoria(std::string_view agenteNocivo, TnClientDataSet* acrescimoSat) {
  // Without a rate row the result is 0, the same as for a contract with no agent, and a rule based
  // on this rate then charges nothing.
  if (acrescimoSat == nullptr || acrescimoSat->IsEmpty()) return 0;
  // The agent is compared as exact text; any value other than these three gives rate 0.
  if (agenteNocivo == "15") return Real(*acrescimoSat, "PERC15ANOS");
  if (agenteNocivo == "20") return Real(*acrescimoSat, "PERC20ANOS");
  if (agenteNocivo == "25") return Real(*acrescimoSat, "PERC25ANOS");
  return 0;
}

double TCalculoEncargo::BuscarAliquotaFatorConcomitante(TnClientDataSet* receitaSimples, bool achou) {
  if (!achou || receitaSimples == nullptr) return 0;
  const double iv = Real(*receitaSimples, "RECEITAANEXOIV");
  // Leaving here also avoids a division by zero when both revenues are 0.
  if (iv == 0) return 0;
  const double outras = Real(*receitaSimples, "RECEITAANEXOOUTRAS");
  // The annex IV share of the revenue as a percentage, cut and not rounded: 10000 against 20000 of
  // the others gives 33.33.
  return TruncateValor(iv / (outras + iv) * 100, 2);
}

double TCalculoEncargo::BuscarAliquitaReoneracao(TDateTime compet) {
  // A year outside the table gives 0, so the payroll then bears no part of the phased return.
  switch (YearOf(compet)) {
    case 2025: return 5;
    case 2026: return 10;
    case 2027: return 15;
    case 2028: return 20;
    default: return 0;
  }
}

// Blends the full rate on the share of revenue outside the relief with the year's phased rate on
// the rest. In 2025, rate 20, total revenue 100000 and relieved revenue 60000 leave a share of 40:
// 20 * 40 / 100 = 8 plus 60 * 5 / 100 = 3, so 11.
double TCalculoEncargo::BuscarAliquotaFatorDesoneracaoMensal(double aliquota, double receitaTotal,
                                                             double receitaBase, TDateTime compet, bool achou) {
  const double r = BuscarAliquitaReoneracao(compet);
  // Without a revenue row the whole revenue counts as relieved: the share becomes 0 and the result
  // is the year's phased rate alone.
  double t = 100, b = 100;
  if (achou) {
    // A row with no revenue at all gives no share to work with, so the full rate applies; it also
    // keeps the division below from a zero divisor.
    if (receitaTotal == 0) return aliquota;
    t = receitaTotal;
    b = receitaBase;
  }
  double p = TruncateValor((t - b) * 100 / t, 2);
  // Shares near the ends are taken as whole: 4 percent outside the relief counts as none, 96
  // percent as all.
  if (p <= 5) {
    p = 0;
  } else if (p >= 95) {
    p = 100;
  }
  return TruncateValor(aliquota * p / 100, 4) + TruncateValor((100 - p) * r / 100, 4);
}

double TCalculoEncargo::BuscarAliquotaFatorDesoneracaoMensal(double aliquota, TnClientDataSet* receitaMes,
                                                             TDateTime compet, bool achou) {
  // `achou` alone is not enough: without a usable dataset the row counts as not found, and the
  // zeros passed on are then ignored.
  const bool tem = achou && receitaMes != nullptr && !receitaMes->IsEmpty();
  return BuscarAliquotaFatorDesoneracaoMensal(aliquota, tem ? Real(*receitaMes, "RECEITATOTAL") : 0,
                                              tem ? Real(*receitaMes, "RECEITABASECALCINSS") : 0, compet, tem);
}

double TCalculoEncargo::BuscarAliquotaFatorDesoneracaoAnual(double aliquota, TDateTime compet, int codigoEmpresa,
                                                            int codigoEstab) {
  // The window is the twelve months before the competence: for December it runs from the previous
  // December to November.
  const TDateTime primeiro = StartOfTheMonth(IncMonth(DateOf(compet), -12));
  const TDateTime ultimo = StartOfTheMonth(IncMonth(primeiro, 11));
  auto ds = ExecutarSQL(SQLCalculoPatronal().GetSQLInssReceita13o(),
                        Variant{Variant::FromDate(primeiro), Variant::FromDate(ultimo), codigoEmpresa, codigoEstab});
  // An empty answer leaves both sums at 0 and so ends in the full rate.
  double total = 0, base = 0;
  if (!ds->IsEmpty()) {
    total = Real(*ds, "RECEITATOTAL");
    base = Real(*ds, "RECEITABASECALCINSS");
  }
  DestruirSQL(ds);
  // The rate is cut to the share of revenue outside the relief: 20 with total 100000 and relieved
  // 60000 gives 8. Unlike the monthly form, it has no 5 and 95 percent limits and no phased part.
  if (total != 0) return aliquota / total * (total - base);
  return aliquota;
}

// Turns a rule's rate kind into a rate and a factor, both percentages. The kinds with the
// concomitant factor (6, 7, 8 and 10) take the same rate sources as 1, 2, 4 and 5 and charge it on
// just part of the base.
void TCalculoEncargo::AliquotaFatorPorTipo(int tipoAliquota, double aliquotaRegra, const TFontesAliquota& f,
                                           double& aliquota, double& fator) {
  // RAT multiplied by FAP: a RAT of 2 with a FAP of 1.5 gives rate 3.
  const double fapEstab = f.TemFapEstab ? f.PercentualFapEstab * f.PercentualRatEstab : 0;
  // No FAP row of the work: rate 0.
  const double fapObra = f.TemFapObra ? f.PercentualFapObra * f.PercentualRatObra : 0;
  // Put in a lambda so that it is worked out just for the two kinds that use it.
  const auto mensal = [&] {
    return BuscarAliquotaFatorDesoneracaoMensal(aliquotaRegra, f.ReceitaTotal, f.ReceitaBaseCalcINSS, f.Compet,
                                                f.TemReceitaMensal);
  };
  fator = 100;
  switch (tipoAliquota) {
    case 1: aliquota = aliquotaRegra; break;
    case 2: aliquota = fapEstab; break;
    case 3: aliquota = fapObra; break;
    case 4: aliquota = f.AliquotaAposentadoria; break;
    case 5: aliquota = mensal(); break;
    case 6: aliquota = aliquotaRegra; fator = f.FatorConcomitante; break;
    case 7: aliquota = fapEstab; fator = f.FatorConcomitante; break;
    case 8: aliquota = f.AliquotaAposentadoria; fator = f.FatorConcomitante; break;
    // The yearly rate comes through a function because it costs a query; other rate kinds never
    // run it. If no function was given, the rule's own rate stands.
    case 9: aliquota = f.DesoneracaoAnual ? f.DesoneracaoAnual(aliquotaRegra) : aliquotaRegra; break;
    case 10: aliquota = mensal(); fator = f.FatorConcomitante; break;
    // An unknown kind gives rate 0, and AplicarRegras then records no charge.
    default: aliquota = 0; break;
  }
}

// --- placement of a base row -----------------------------------------------------------

TDateTime TCalculoEncargo::EscolherInicio(TnClientDataSet& ds, const std::vector<Variant>& chave, TDateTime compet) {
  // Returns the latest start not after the competence among the rows of the key, or 0 when there
  // is none. The walk leaves the cursor beyond the chosen row, which is why callers search again
  // with the date before reading.
  TDateTime escolhido = 0;
  if (!Buscar(&ds, chave)) return 0;
  const auto campos = CamposIndice(ds);
  for (; !ds.Eof() && MesmaChave(ds, campos, chave); ds.Next()) {
    const TDateTime inicio = ds.FieldByName("COMPETINICIAL")->AsDateTime();
    if (EhIncidenciaValidaSemDataFinal(compet, inicio, escolhido)) escolhido = DateOf(inicio);
  }
  return escolhido;
}

namespace {
void LerLotacao(TnClientDataSet& ds, bool comAtividade, int& origem, int& fpas, int& tipo, int& codigo,
                int& atividade) {
  origem = Inteiro(ds, "ORIGEMLOTACAO");
  fpas = Inteiro(ds, "CODIGOFPAS");
  tipo = Inteiro(ds, "TIPOLOTACAO");
  codigo = Inteiro(ds, "CODIGOLOTACAO");
  // The branch configuration is read without this column, so its placement keeps -1.
  atividade = comAtividade ? Inteiro(ds, "ATIVIDADESIMPLES", -1) : -1;
}
}  // namespace

// Returns false only when the base row must be skipped. A row without another company passes with
// nothing filled in, and a lookup that misses leaves its defaults in the context.
bool TCalculoEncargo::PosicionarOutraEmpresa(TnClientDataSet& base, TContexto& c, std::string_view aviso) {
  c.CodigoOutEmp = Inteiro(base, "CODIGOOUTEMP");
  if (c.CodigoOutEmp == 0) return true;
  const int emp = c.Empresa;
  if (Buscar(FCDSOutraEmpEmp.get(), {emp, c.CodigoOutEmp})) {
    c.TipoOutEmp = Inteiro(*FCDSOutraEmpEmp, "TIPOOUTEMP", -1);
    c.TipoObra = Inteiro(*FCDSOutraEmpEmp, "TIPOOBRA", -1);
    c.TipoEmpreitada = Inteiro(*FCDSOutraEmpEmp, "TIPOEMPREITADA", -1);
    // A date of 0 counts as no option, the same as a null.
    c.TemDataOpcaoDesoner = !FCDSOutraEmpEmp->FieldByName("DATAOPCAODESONER")->IsNull() &&
                            FCDSOutraEmpEmp->FieldByName("DATAOPCAODESONER")->AsDateTime() != 0;
  }
  if (FCDSOutraEmpEmpLotacao) {
    const TDateTime inicio = EscolherInicio(*FCDSOutraEmpEmpLotacao, {emp, c.CodigoOutEmp}, Compet);
    if (inicio != 0 && Buscar(FCDSOutraEmpEmpLotacao.get(), {emp, c.CodigoOutEmp, Variant::FromDate(inicio)})) {
      c.LotOutra.Achou = true;
      LerLotacao(*FCDSOutraEmpEmpLotacao, true, c.LotOutra.Origem, c.LotOutra.FPAS, c.LotOutra.Tipo,
                 c.LotOutra.Codigo, c.LotOutra.AtividadeSimples);
    }
  }
  if (!c.LotOutra.Achou) {
    // Just these kinds must have a placement of their own. With any other kind, or when the link
    // to the company was not found and the kind is still -1, the row goes on and takes the
    // placement of its organisational unit or branch.
    static const std::set<int> exigem{1, 2, 10, 11, 12, 13, 14, 15};
    if (exigem.count(c.TipoOutEmp) != 0) {
      Mensagem("Outra Empresa sem Lotação Tributária. Vincule a lotação Tributária no Cadastro da Outra Empresa. "
               "Código Outra Empresa: " + Num(c.CodigoOutEmp),
               aviso);
      return false;
    }
  }
  if (Buscar(FCDSOutraEmpresa.get(), {c.CodigoOutEmp}))
    c.TipoInscrOutraEmp = Inteiro(*FCDSOutraEmpresa, "TIPOINSCR", -1);
  if (Buscar(FCDSIntegracaoFapObra.get(), {emp, c.CodigoOutEmp})) {
    // Without a FAP row the flag stays false and a rule based on the work's rate comes out as 0;
    // unlike a branch without one, this does not stop the row.
    c.Fontes.TemFapObra = true;
    c.Fontes.PercentualFapObra = Real(*FCDSIntegracaoFapObra, "PERCENTUALFAP");
    c.Fontes.PercentualRatObra = Real(*FCDSIntegracaoFapObra, "PERCENTUALRAT");
  }
  return true;
}

bool TCalculoEncargo::BuscarLotacaoOrganograma(int empresa, int estab, const std::string& classif, TContexto& c) {
  if (!FCDSOrganogramaLotacao) return false;
  // First the start date is chosen, then the row with exactly that date is made current for
  // LerLotacao.
  const TDateTime inicio = EscolherInicio(*FCDSOrganogramaLotacao, {empresa, estab, classif}, Compet);
  if (inicio == 0 || !Buscar(FCDSOrganogramaLotacao.get(), {empresa, estab, classif, Variant::FromDate(inicio)}))
    return false;
  c.LotOrganograma.Achou = true;
  LerLotacao(*FCDSOrganogramaLotacao, true, c.LotOrganograma.Origem, c.LotOrganograma.FPAS, c.LotOrganograma.Tipo,
             c.LotOrganograma.Codigo, c.LotOrganograma.AtividadeSimples);
  return true;
}

bool TCalculoEncargo::BuscarLotacaoEstab(int empresa, int estab, TContexto& c, bool& semLinhas) {
  // Tells "no placement at all" from "none valid in this competence", since the loops give the
  // clerk a different notice for each.
  semLinhas = !Buscar(FCDSCfgEstabMOXLotacao.get(), {empresa, estab});
  if (semLinhas) return false;
  const TDateTime inicio = EscolherInicio(*FCDSCfgEstabMOXLotacao, {empresa, estab}, Compet);
  if (inicio == 0 || !Buscar(FCDSCfgEstabMOXLotacao.get(), {empresa, estab, Variant::FromDate(inicio)})) return false;
  c.LotEstab.Achou = true;
  LerLotacao(*FCDSCfgEstabMOXLotacao, false, c.LotEstab.Origem, c.LotEstab.FPAS, c.LotEstab.Tipo, c.LotEstab.Codigo,
             c.LotEstab.AtividadeSimples);
  return true;
}

// Fills the company's part of the context. A company without configuration keeps -1 in its codes
// and 0 in DesoneraFolha, so it has no payroll relief.
void TCalculoEncargo::DadosEmpresa(int empresa, TContexto& c) {
  c.Fontes.Compet = Compet;
  c.Fontes.TemReceitaMensal = Buscar(FCDSInssReceita.get(), {empresa});
  if (c.Fontes.TemReceitaMensal) {
    c.Fontes.ReceitaTotal = Real(*FCDSInssReceita, "RECEITATOTAL");
    c.Fontes.ReceitaBaseCalcINSS = Real(*FCDSInssReceita, "RECEITABASECALCINSS");
  }
  const bool temSimples = Buscar(FCDSGPSReceitaSimples.get(), {empresa});
  // Reads the row that the search just above made current, so no other search on that cursor may
  // come between the two.
  c.Fontes.FatorConcomitante = BuscarAliquotaFatorConcomitante(FCDSGPSReceitaSimples.get(), temSimples);
  if (Buscar(FCDSESocialCFG.get(), {empresa})) {
    c.ClassifTrib = Inteiro(*FCDSESocialCFG, "CLASSIFTRIB", -1);
    c.IndOpcCP = Inteiro(*FCDSESocialCFG, "INDOPCCP", -1);
    c.IndCooperativa = Inteiro(*FCDSESocialCFG, "INDCOOPERATIVA", -1);
    c.DesoneraFolha = Inteiro(*FCDSESocialCFG, "DESNONERAFOLHA", 0);
    c.IndConstrutora = Inteiro(*FCDSESocialCFG, "INDCONSTRUTORA", -1);
  }
}

// The company's own relief code, or 0 where it does not hold for this row. Only a construction
// company (IndConstrutora 1) with another company of kind 1 is examined further; all others take
// the code as it is.
int TCalculoEncargo::IndicadorDesoneracao(const TContexto& c) const {
  if (c.DesoneraFolha == 0) return 0;
  if (c.IndConstrutora != 1) return c.DesoneraFolha;
  if (c.CodigoOutEmp == 0 || c.TipoOutEmp != 1) return c.DesoneraFolha;
  const int obra = c.TipoObra, empreitada = c.TipoEmpreitada;
  // These works need an option date of their own: work kind 1 without one gives 0, while kinds 3
  // and 4 pass on the next line without it.
  if ((obra == 1 || (obra == 2 && empreitada == 1)) && c.TemDataOpcaoDesoner) return c.DesoneraFolha;
  if (obra == 3 || obra == 4) return c.DesoneraFolha;
  if (obra == 2 && (empreitada == 2 || empreitada == 3)) return c.DesoneraFolha;
  return 0;
}

void TCalculoEncargo::Mensagem(std::string_view titulo, std::string_view aviso) {
  // With no notice list the message is dropped, but the caller still skips the row.
  if (Aviso == nullptr) return;
  Aviso->AddTituloMensagem(titulo, kTipoMensagem);
  Aviso->AddAviso(aviso);
}

// --- rules ----------------------------------------------------------------------------------

void TCalculoEncargo::AplicarRegras(
    TnClientDataSet& base, TContexto& c, bool diagnosticar,
    const std::function<void(int, int, int, double, double, double, double)>& cobrar) {
  // The walk does not stop at the first fit: each rule that passes all conditions reports its own
  // charge, so one base row can bring several. `motivo` holds the first condition that failed and
  // stays empty when the rule was charged.
  if (!FCDSRegraEncargoESocial) return;
  auto& r = *FCDSRegraEncargoESocial;
  const int grupo = Inteiro(base, "CODIGOGRUPOIMPOSTO");
  const int indApuracao = Inteiro(base, "INDAPURACAO");
  const int categ = Inteiro(base, "CATEGESOCIAL");
  const int incid = Inteiro(base, "INCIDESOCIAL");
  const double valorBase = Real(base, "VALOR");
  const bool comOutra = c.CodigoOutEmp != 0;
  // Without another company the three kinds count as -1, so a rule that names particular kinds
  // does not fit such a row.
  const int tipoOutEmp = comOutra ? c.TipoOutEmp : -1;
  const int tipoObra = comOutra ? c.TipoObra : -1;
  const int tipoEmpreitada = comOutra ? c.TipoEmpreitada : -1;
  const int desonera = IndicadorDesoneracao(c);
  // The caller must have chosen a placement by now; the pointer is followed without a test.
  const TLotacao& lot = *c.Lotacao;
  // An empty list in the rule accepts any value, so a rule states just the conditions it cares
  // about.
  const auto lista = [](int v, const std::string& l) { return ValidaInteiroEmString(v, l, true); };
  const auto s = [](int v) { return std::to_string(v); };

  for (r.First(); !r.Eof(); r.Next()) {
    std::string motivo;
    const std::string rGrupo = Texto(r, "CODIGOGRUPOIMPOSTO");
    const std::string rInd = Texto(r, "INDAPURACAO");
    const std::string rClassif = Texto(r, "CLASSIFTRIB"), rOpc = Texto(r, "INDOPCCP"), rCateg = Texto(r, "CATEGESOCIAL"),
                      rCoop = Texto(r, "INDCOOPERATIVA");
    const std::string rObra = Texto(r, "TIPOOBRA");
    if (!ValidaInteiros(grupo, StrToIntDef(Trim(rGrupo), -1))) {
      motivo = "CODIGOGRUPOIMPOSTO Base:" + s(grupo) + " - Regra:" + rGrupo;
    } else if (!ValidaInteiros(indApuracao, StrToIntDef(Trim(rInd), -1))) {
      motivo = "INDAPURACAO Base:" + s(indApuracao) + " - Regra:" + rInd;
    } else if (!lista(c.ClassifTrib, rClassif)) {
      motivo = "CLASSIFTRIB Base:" + s(c.ClassifTrib) + " - Regra:" + rClassif;
    } else if (!lista(c.IndOpcCP, rOpc)) {
      motivo = "INDOPCCP Base:" + s(c.IndOpcCP) + " - Regra:" + rOpc;
    } else if (!lista(categ, rCateg)) {
      motivo = "CATEGESOCIAL Base:" + s(categ) + " - Regra:" + rCateg;
    } else if (!lista(c.IndCooperativa, rCoop)) {
      motivo = "INDCOOPERATIVA Base:" + s(c.IndCooperativa) + " - Regra: " + rCoop;
    } else if (!lista(lot.FPAS, Texto(r, "CODIGOFPAS"))) {
      motivo = "CODIGOFPAS";
    } else if (!lista(lot.Tipo, Texto(r, "TIPOLOTACAO"))) {
      motivo = "TIPOLOTACAO";
    } else if (c.TestaAtividadeSimples && !lista(lot.AtividadeSimples, Texto(r, "ATIVIDADESIMPLES"))) {
      motivo = "ATIVIDADESIMPLES";
    } else if (comOutra ? !lista(c.TipoInscrOutraEmp, Texto(r, "TIPOINSCRIOUTRAEMP"))
                        : !lista(c.TipoInscrEstab, Texto(r, "TIPOINSCRIFILIAL"))) {
      motivo = comOutra ? "TIPOINSCRIOUTRAEMP" : "TIPOINSCRIFILIAL";
    } else if (!lista(tipoOutEmp, Texto(r, "TIPOOUTRAEMP"))) {
      motivo = "TIPOOUTRAEMP";
    } else if (!lista(tipoObra, rObra)) {
      motivo = "TIPOOBRA Base: " + s(tipoObra) + " - Regra: " + rObra;
      if (tipoObra != -1) motivo = "TIPOOBRA Base:" + s(tipoObra) + " - Regra: " + rObra;
    } else if (!lista(tipoEmpreitada, Texto(r, "TIPOEMPREITADA"))) {
      motivo = "TIPOEMPREITADA";
    } else if (!lista(desonera, Texto(r, "DESONERA"))) {
      motivo = "DESONERA";
    } else {
      double aliquota = 0, fator = 100;
      AliquotaFatorPorTipo(Inteiro(r, "TIPOALIQUOTA"), Real(r, "ALIQUOTA"), c.Fontes, aliquota, fator);
      // Base 1000 with factor 30 and rate 20 gives 60. The value is not rounded here, so that
      // merged charges are rounded once, on writing.
      double valor = valorBase * fator / 100 * aliquota / 100;
      // The incidence decides the sign: in the sum list the charge is added, in the discount list
      // it turns negative, in neither it is dropped by setting the rate to 0. The sum list is
      // asked first and wins when both hold the code.
      if (ValidaInteiroEmString(incid, Texto(r, "INCIDESOCIALSOMA"), false)) {
      } else if (ValidaInteiroEmString(incid, Texto(r, "INCIDESOCIALDESC"), false)) {
        valor = -valor;
      } else {
        valor = 0;
        aliquota = 0;
        motivo = "VALOR ZERADO. INCIDENCIAESOCIAL não está nem para somar, nem diminuir da base. INCIDENCIAESOCIAL: " +
                 s(incid);
      }
      // The test is on the rate and not on the value, so a rule with a rate but factor 0 still
      // records a row, with value 0.
      if (aliquota != 0)
        cobrar(Inteiro(r, "CODIGOIMPOSTO"), Inteiro(r, "VARIACAOIMPOSTO"), Inteiro(r, "REGRA"), aliquota, fator,
               valorBase, valor);
    }
    // Explains a missing tax only for the one rule named in the request. Tax, variation and rule
    // are compared as text, so "01" would not meet "1". The notice is given again for each base
    // row that fails.
    if (diagnosticar && !motivo.empty() && !Imposto.empty() && Texto(r, "CODIGOIMPOSTO") == Imposto &&
        Texto(r, "VARIACAOIMPOSTO") == Variacao && Texto(r, "REGRA") == Regra) {
      if (Aviso != nullptr) {
        Aviso->AddTituloMensagem("Motivo não ter processado imposto solicitado.", kTipoMensagem);
        Aviso->AddAviso(motivo);
      }
    }
  }
}

// --- employee loop -------------------------------------------------------------------------------

void TCalculoEncargo::InserirCalculoEncargosNormal() {
  // The rows are first built in memory and then written; with no base list nothing is built and
  // the second step returns at once.
  GerarCalculoEncargos(CDSBaseCalcNormal);
  inserirCalculoEncargos();
}

void TCalculoEncargo::GerarCalculoEncargos(TnClientDataSet* baseCursor) {
  if (baseCursor == nullptr) return;
  TnClientDataSet& base = *baseCursor;
  FCDSCalculoEncargosNormal = std::make_unique<TnClientDataSet>();
  CriarEstrutura(*FCDSCalculoEncargosNormal, false);
  using TPrefixo = std::array<std::int64_t, 8>;
  using TChave = std::array<std::int64_t, 11>;
  // Highest SEQ given so far for each combination of tax, variation, competence, company, period,
  // contract, INDAPURACAO and rule.
  std::map<TPrefixo, int> maiorSeq;
  // Maps the full key to a position in `registros`. A position stays valid when the vector grows,
  // where a pointer would not.
  std::map<TChave, std::size_t> chaves;
  std::vector<TRecCalculoEncargo> registros;
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(base.RecordCount(), "Inserindo Cálculo Encargos");
  const bool fgtsDigital = nConfig().GetHabilitaFGTSDigital(Compet);

  for (base.First(); !base.Eof(); base.Next()) {
    if (FProgresso) FProgresso->IncProgressoParcial();
    TContexto c;
    c.Empresa = Inteiro(base, "CODIGOEMPRESA");
    const int periodo = Inteiro(base, "CODIGOPERCALCULO");
    const int func = Inteiro(base, "CODIGOFUNCCONTR");
    const std::string aviso = "Funcionário " + Num(func) + " não processado.";
    // Workplace of the period: without it the row cannot be placed. A
    // termination's period has no payroll row: its latest workplace up to
    // the end of the competence, as the bases take it.
    if (Buscar(FCDSPeriodoCalculo.get(), {c.Empresa, periodo})) {
      // Needed before the workplace search, because the kind of period decides whether a missing
      // payroll row is acceptable.
      c.TipoCalc = Inteiro(*FCDSPeriodoCalculo, "CODIGOTIPOCALC", -1);
      c.TipoIntegracao = Inteiro(*FCDSPeriodoCalculo, "TIPOINTEGRACAO", -1);
    }
    bool temLocal = Buscar(FCDSFuncPerCalculo.get(), {c.Empresa, periodo, func});
    // The payroll row says which transfer date was in force, and that date finds the workplace. If
    // it has no matching workplace the base row is skipped; the search by latest date serves only
    // periods without a payroll row.
    if (temLocal) {
      const TDateTime dataLocal = DateOf(FCDSFuncPerCalculo->FieldByName("DATALOCAL")->AsDateTime());
      temLocal = Buscar(FCDSFuncLocal.get(), {c.Empresa, func, Variant::FromDate(dataLocal)});
    } else if (PeriodoDeRescisao(c.TipoCalc)) {
      temLocal = LocalAte(FCDSFuncLocal.get(), c.Empresa, func, DateOf(EndOfTheMonth(Compet)));
    }
    if (!temLocal) {
      Mensagem("Vincule lotação da configuração da filial", aviso + " Filial " + Num(Inteiro(base, "CODIGOESTAB")));
      // A skipped row costs its charges but does not end the run; the notice above is the trace it
      // leaves.
      continue;
    }
    c.Estab = Inteiro(*FCDSFuncLocal, "CODIGOESTAB");
    c.ClassifOrgan = Texto(*FCDSFuncLocal, "CLASSIFORGAN");
    if (!PosicionarOutraEmpresa(base, c, aviso)) continue;
    DadosEmpresa(c.Empresa, c);
    // The search stands first in the condition so that it runs for every row, filling the unit's
    // placement as a side effect. A company of classification 3 must have that placement, even if
    // the other company supplies one.
    if (!BuscarLotacaoOrganograma(c.Empresa, c.Estab, c.ClassifOrgan, c) && c.ClassifTrib == 3) {
      Mensagem("Empresa Concomitante, obrigatório vincular Lotação Organograma. Revise! Organograma " + c.ClassifOrgan,
               aviso);
      continue;
    }
    // The branch's placement is the last resort, so a branch without one matters only when neither
    // of the others was found.
    if (!c.LotOutra.Achou && !c.LotOrganograma.Achou) {
      bool semLinhas = false;
      if (!BuscarLotacaoEstab(c.Empresa, c.Estab, c, semLinhas)) {
        if (semLinhas)
          Mensagem("Vincule lotação da configuração da filial", aviso + " Filial " + Num(c.Estab));
        else
          Mensagem("Vincule lotação da configuração da filial para o período", aviso);
        continue;
      }
    }
    // The order of preference is other company, organisational unit, branch.
    c.Lotacao = c.LotOutra.Achou ? &c.LotOutra : c.LotOrganograma.Achou ? &c.LotOrganograma : &c.LotEstab;
    // A branch placement carries no activity code, so testing it would shut out each rule that
    // lists one.
    c.TestaAtividadeSimples = c.LotOutra.Achou || c.LotOrganograma.Achou;
    // Two branches are in play: the base row's own gives the registration kind and the yearly
    // revenue, the workplace's gives FAP and the fallback placement.
    const int estabBase = Inteiro(base, "CODIGOESTAB");
    if (Buscar(FCDSEstab.get(), {c.Empresa, estabBase})) c.TipoInscrEstab = Inteiro(*FCDSEstab, "TIPOINSCR", -1);
    if (Buscar(FCDSFuncAdicional.get(), {c.Empresa, func}))
      c.Fontes.AliquotaAposentadoria =
          BuscarAliquotaAposentadoria(Texto(*FCDSFuncAdicional, "AGENTENOCIVO"), FCDSAcrescimoSAT.get());
    // Required of each row, even if none of the rules that fit it uses the RAT rate.
    if (!Buscar(FCDSIntegracaoFapEstab.get(), {c.Empresa, c.Estab})) {
      Mensagem("Necessário Informar Percentual RAT e FAP em Configurações -> GPS -> Integração FAP.", aviso);
      continue;
    }
    c.Fontes.TemFapEstab = true;
    c.Fontes.PercentualFapEstab = Real(*FCDSIntegracaoFapEstab, "PERCENTUALFAP");
    c.Fontes.PercentualRatEstab = Real(*FCDSIntegracaoFapEstab, "PERCENTUALRAT");
    const int empresa = c.Empresa;
    // Copies company and branch, so the query runs with this row's values when a rule asks for the
    // yearly rate.
    c.Fontes.DesoneracaoAnual = [this, empresa, estabBase](double aliquota) {
      return BuscarAliquotaFatorDesoneracaoAnual(aliquota, Compet, empresa, estabBase);
    };

    const TDateTime competApur = DateOf(base.FieldByName("COMPETPERAPUR")->AsDateTime());
    const int indApuracao = Inteiro(base, "INDAPURACAO");
    const std::int64_t cc = Inteiro64(base, "CODIGOCENTROCUSTO");
    const int profTipoAula = Inteiro(base, "CODIGOPROFTIPOAULA");
    // Receives each charge a rule reports for this base row. It refers to the row's variables, so
    // it must not outlive this turn of the loop.
    const auto cobrar = [&](int imposto, int variacao, int regra, double aliquota, double fator, double baseCalc,
                            double valor) {
      // DateOf has removed the time, so the competence is a whole number of days and the cast
      // loses nothing.
      const TPrefixo prefixo{imposto, variacao, static_cast<std::int64_t>(competApur), c.Empresa, periodo, func,
                             indApuracao, regra};
      const TChave chave{prefixo[0], prefixo[1], prefixo[2], prefixo[3], prefixo[4], prefixo[5],
                         prefixo[6], prefixo[7], cc, c.CodigoOutEmp, profTipoAula};
      auto it = chaves.find(chave);
      if (it != chaves.end()) {
        // Base and value add up, while rate, factor and placement stay those of the first charge
        // with this key.
        registros[it->second].FBaseCalculo += baseCalc;
        registros[it->second].FValor += valor;
        return;
      }
      // The three parts of the key beyond the prefix set rows apart by SEQ. The same tax and rule
      // on cost centres 10 and 20 gives SEQ 1 and 2; a further base on centre 10 is added to SEQ
      // 1.
      int& seq = maiorSeq[prefixo];
      ++seq;
      TRecCalculoEncargo rec;
      rec.FCodigoImposto = imposto;
      rec.FVariacaoImposto = variacao;
      rec.FCompetPerApur = competApur;
      rec.FCodigoEmpresa = c.Empresa;
      rec.FCodigoPerCalculo = periodo;
      rec.FCodigoFuncContr = func;
      rec.FIndApuracao = indApuracao;
      rec.FSeq = seq;
      rec.FRegra = regra;
      rec.FCodigoCentroCusto = cc;
      rec.FCodigoOutEmp = c.CodigoOutEmp;
      rec.FCodigoProfTipoAula = profTipoAula;
      rec.FOrigemLotacao = c.Lotacao->Origem;
      rec.FCodigoLotacao = c.Lotacao->Codigo;
      rec.FCodigoFPAS = c.Lotacao->FPAS;
      rec.FTipoLotacao = c.Lotacao->Tipo;
      rec.FFator = fator;
      rec.FAliquota = aliquota;
      rec.FBaseCalculo = baseCalc;
      rec.FValor = valor;
      chaves.emplace(chave, registros.size());
      registros.push_back(rec);
    };

    const std::string grupo = Trim(Texto(base, "CODIGOGRUPOIMPOSTO"));
    const int grupoNum = StrToIntDef(grupo, -1);
    // Group 82 goes to the FGTS rules in memory, 80 and 83 to the eSocial rules; a base of another
    // group brings no charge.
    if (grupoNum == 82) {
      // FGTS is charged here only when FGTS Digital is enabled for the competence; otherwise these
      // bases are passed over without a notice.
      if (!fgtsDigital || !FCDSRegrasFGTS) continue;
      auto& f = *FCDSRegrasFGTS;
      const double valorBase = Real(base, "VALOR");
      for (f.First(); !f.Eof(); f.Next()) {
        if (!ValidaInteiroEmString(Inteiro(base, "INCIDESOCIAL"), Texto(f, "INCIDESOCIAL"), true) ||
            !ValidaInteiroEmString(indApuracao, Texto(f, "INDAPURACAO"), true) ||
            !ValidaInteiroEmString(Inteiro(base, "CATEGESOCIAL"), Texto(f, "CATEGESOCIAL"), true) ||
            // A termination no monthly payroll holds is the month's FGTS.
            !ValidaInteiroEmString(PeriodoDeRescisao(c.TipoCalc) ? 1 : c.TipoCalc, Texto(f, "CODIGOTIPOCALC"),
                                   true) ||
            !ValidaInteiroEmString(c.TipoIntegracao, Texto(f, "TIPOINTEGRACAO"), true))
          continue;
        const double aliquota = Real(f, "ALIQUOTA");
        if (aliquota == 0) continue;
        // The whole base is charged, so the factor is 100: base 1000 at rate 8 gives 80.
        cobrar(Inteiro(f, "IMPOSTO"), Inteiro(f, "VARIACAO"), Inteiro(f, "REGRA"), aliquota, 100, valorBase,
               valorBase * aliquota / 100);
      }
    } else if (grupoNum == 80 || grupoNum == 83) {
      AplicarRegras(base, c, true, cobrar);
    }
  }

  // Without a connection the user code is 0; writing would then fail in GravarBloco anyway.
  const int usuario = nDMConexao() ? nDMConexao()->CodigoUsuario() : 0;
  auto& ds = *FCDSCalculoEncargosNormal;
  for (const auto& r : registros) {
    // Values by position, in the order in which CriarEstrutura added the fields.
    ds.AppendRecord({r.FCodigoImposto, r.FVariacaoImposto, Variant::FromDate(r.FCompetPerApur), r.FCodigoEmpresa,
                     r.FCodigoPerCalculo, r.FCodigoFuncContr, r.FIndApuracao, r.FSeq, r.FRegra,
                     NuloSeZero(r.FCodigoCentroCusto), NuloSeZero(r.FCodigoOutEmp), NuloSeZero(r.FCodigoProfTipoAula),
                     r.FOrigemLotacao, r.FCodigoFPAS, r.FTipoLotacao, r.FCodigoLotacao, r.FFator, r.FAliquota,
                     r.FBaseCalculo, r.FValor, usuario, Variant::FromDate(Now()), kOrigemDadoSistema});
  }
  ds.First();
}

std::string TCalculoEncargo::PegarInsertCalculoEncargos(const TRecCalculoEncargo& r, int codigoUsuario,
                                                        TDateTime dataHora, int origemDado) const {
  // The literal form of the insert for one record. Its 23 values must keep the order of those
  // bound in inserirCalculoEncargos, because both fill the same library text. Base and value are
  // rounded to cents here.
  return Format(SQLCalculoPatronal().GetSQLInsertCalculoEncargos(false),
                {ValorParaSQL(r.FCodigoImposto, kTipoCampoInteiro), ValorParaSQL(r.FVariacaoImposto, kTipoCampoInteiro),
                 DataParaSQL(r.FCompetPerApur), ValorParaSQL(r.FCodigoEmpresa, kTipoCampoInteiro),
                 ValorParaSQL(r.FCodigoPerCalculo, kTipoCampoInteiro),
                 ValorParaSQL(r.FCodigoFuncContr, kTipoCampoInteiro), ValorParaSQL(r.FIndApuracao, kTipoCampoInteiro),
                 ValorParaSQL(r.FSeq, kTipoCampoInteiro), ValorParaSQL(r.FRegra, kTipoCampoInteiro),
                 ValorParaSQL(NuloSeZero(r.FCodigoCentroCusto)), ValorParaSQL(NuloSeZero(r.FCodigoOutEmp)),
                 ValorParaSQL(NuloSeZero(r.FCodigoProfTipoAula)), ValorParaSQL(r.FOrigemLotacao, kTipoCampoInteiro),
                 ValorParaSQL(r.FCodigoFPAS, kTipoCampoInteiro), ValorParaSQL(r.FTipoLotacao, kTipoCampoInteiro),
                 ValorParaSQL(r.FCodigoLotacao, kTipoCampoInteiro), ValorParaSQL(r.FFator, kTipoCampoReal),
                 ValorParaSQL(r.FAliquota, kTipoCampoReal), ValorParaSQL(Centavos(r.FBaseCalculo), kTipoCampoReal),
                 ValorParaSQL(Centavos(r.FValor), kTipoCampoReal), ValorParaSQL(codigoUsuario, kTipoCampoInteiro),
                 ValorParaSQL(Variant::FromDate(dataHora), kTipoCampoTimeStamp),
                 ValorParaSQL(origemDado, kTipoCampoInteiro)});
}

namespace {

// The INSERT text of the library with named parameters in place of its
// literals (:P0 ... :Pn): prepared once, every row bound to it. The values
// are those the literal form would carry.
std::string InsertComParametros(const std::string& texto, int n) {
  // `n` has to be the number of placeholders in the text, and the values bound later follow the
  // same numbering.
  std::vector<Variant> nomes;
  for (int i = 0; i < n; ++i) nomes.push_back(":P" + std::to_string(i));
  return Format(texto, nomes);
}

// Writes the in-memory rows in one transaction: all of them or none.
// Records the rows of `ds` in one block; returns how many.
long long GravarBloco(TnClientDataSet* ds, const std::string& sql,
                      const std::function<std::vector<Variant>(TnClientDataSet&)>& valores) {
  // Nothing to write opens no transaction and needs no connection.
  if (ds == nullptr || ds->IsEmpty()) return 0;
  TnDMConexao* con = nDMConexao();
  if (con == nullptr) throw Exception("Sem conexão com o banco de dados.");
  con->StartTransaction(1);
  try {
    // No failure is tolerated: a skipped row would be a lost charge.
    TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    // `valores` reads the current row and returns its values in the order of :P0, :P1 and so on.
    for (ds->First(); !ds->Eof(); ds->Next()) bloco.AddCommand(sql, Variant(valores(*ds)));
    bloco.ExecuteBlock();
    con->Commit(1);
  } catch (...) {
    // Undone and passed on, so the caller's count of written rows is not raised for a block that
    // failed.
    con->RollBack(1);
    throw;
  }
  return ds->RecordCount();
}

Variant Nulo(TnClientDataSet& ds, std::string_view campo) {
  const std::int64_t v = Inteiro64(ds, campo);
  return NuloSeZero(v);
}

}  // namespace

void TCalculoEncargo::inserirCalculoEncargos() {
  if (!FCDSCalculoEncargosNormal || FCDSCalculoEncargosNormal->IsEmpty()) return;
  // 23 is the number of values the lambda below returns; a column added to the insert changes
  // both.
  const std::string sql = InsertComParametros(SQLCalculoPatronal().GetSQLInsertCalculoEncargos(false), 23);
  // The count adds up over both passes. The amounts lose their extra decimals here, after all
  // merging is done.
  Gravados += GravarBloco(FCDSCalculoEncargosNormal.get(), sql, [](TnClientDataSet& ds) {
    return std::vector<Variant>{
        Inteiro(ds, "CODIGOIMPOSTO"), Inteiro(ds, "VARIACAOIMPOSTO"),
        Variant::FromDate(DateOf(ds.FieldByName("COMPETPERAPUR")->AsDateTime())), Inteiro(ds, "CODIGOEMPRESA"),
        Inteiro(ds, "CODIGOPERCALCULO"), Inteiro(ds, "CODIGOFUNCCONTR"), Inteiro(ds, "INDAPURACAO"),
        Inteiro(ds, "SEQ"), Inteiro(ds, "REGRA"), Nulo(ds, "CODIGOCENTROCUSTO"), Nulo(ds, "CODIGOOUTEMP"),
        Nulo(ds, "CODIGOPROFTIPOAULA"), Inteiro(ds, "ORIGEMLOTACAO"), Inteiro(ds, "CODIGOFPAS"),
        Inteiro(ds, "TIPOLOTACAO"), Inteiro(ds, "CODIGOLOTACAO"), Real(ds, "FATOR"), Real(ds, "ALIQUOTA"),
        Centavos(Real(ds, "BASECALCULO")), Centavos(Real(ds, "VALOR")), Inteiro(ds, "CODIGOUSUARIO"),
        Variant::FromDate(ds.FieldByName("DATAHORALCTO")->AsDateTime()), Inteiro(ds, "ORIGEMDADO")};
  });
}

// --- third-party loop --------------------------------------------------------------------------------

void TCalculoEncargo::InserirCalculoEncargosTerceiro() { InserirTerceiroPgtoEncargos(CDSBaseCalcTerceiro); }

// Works like the employee pass with the payment in the contract's place. There is no period and no
// FGTS branch: each base row goes to the eSocial rules, which test its tax group themselves.
void TCalculoEncargo::InserirTerceiroPgtoEncargos(TnClientDataSet* baseCursor) {
  if (baseCursor == nullptr) return;
  TnClientDataSet& base = *baseCursor;
  FCDSTerceiroPgtoEncargos = std::make_unique<TnClientDataSet>();
  CriarEstrutura(*FCDSTerceiroPgtoEncargos, true);
  using TChave = std::array<std::int64_t, 10>;
  // The payment's own SEQ is part of the key, so no numbering is needed: two payments to one payee
  // stay apart, and only the same rule, cost centre and other company within one payment are
  // merged.
  std::map<TChave, std::size_t> chaves;
  std::vector<TRecTerceiroPgtoEncargos> registros;
  if (FProgresso) FProgresso->ConfigurarProgressoParcial(base.RecordCount(), "Inserindo Cálculo Encargos de Terceiros");

  for (base.First(); !base.Eof(); base.Next()) {
    if (FProgresso) FProgresso->IncProgressoParcial();
    TContexto c;
    c.Empresa = Inteiro(base, "CODIGOEMPRESA");
    const int terc = Inteiro(base, "CODIGOTERC");
    const int seqPgto = Inteiro(base, "SEQ");
    const TDateTime competApur = DateOf(base.FieldByName("COMPETPERAPUR")->AsDateTime());
    const std::string aviso = "Terceiro " + Num(terc) + " não processado.";
    // Needs just the base row's company and other company, so it can run before the workplace is
    // known.
    if (!PosicionarOutraEmpresa(base, c, aviso)) continue;
    // The payment's workplace takes the place of the employee's.
    if (Buscar(FCDSTerceiroPgto.get(), {c.Empresa, terc, Variant::FromDate(competApur), seqPgto})) {
      c.Estab = Inteiro(*FCDSTerceiroPgto, "CODIGOESTAB");
      c.ClassifOrgan = Texto(*FCDSTerceiroPgto, "CLASSIFORGAN");
    }
    DadosEmpresa(c.Empresa, c);
    // As in the employee pass, the search must run for each row, and classification 3 accepts no
    // other placement in its stead.
    if (!BuscarLotacaoOrganograma(c.Empresa, c.Estab, c.ClassifOrgan, c) && c.ClassifTrib == 3) {
      Mensagem("Empresa Concomitante, obrigatório vincular Lotação Organograma. Revise! Organograma " + c.ClassifOrgan,
               aviso);
      continue;
    }
    if (!c.LotOutra.Achou && !c.LotOrganograma.Achou) {
      bool semLinhas = false;
      if (!BuscarLotacaoEstab(c.Empresa, c.Estab, c, semLinhas)) {
        Mensagem(semLinhas ? "Vincule lotação da configuração da filial. Filial " + Num(c.Estab)
                           : "Vincule lotação da configuração da filial para o Período. Filial " + Num(c.Estab),
                 aviso);
        continue;
      }
    }
    // Same preference as for employees, and again the activity code is tested only when the
    // placement can carry one.
    c.Lotacao = c.LotOutra.Achou ? &c.LotOutra : c.LotOrganograma.Achou ? &c.LotOrganograma : &c.LotEstab;
    c.TestaAtividadeSimples = c.LotOutra.Achou || c.LotOrganograma.Achou;
    if (Buscar(FCDSEstab.get(), {c.Empresa, c.Estab})) c.TipoInscrEstab = Inteiro(*FCDSEstab, "TIPOINSCR", -1);
    // A third party has no harmful agent: special-retirement rate 0.
    c.Fontes.AliquotaAposentadoria = 0;
    if (!Buscar(FCDSIntegracaoFapEstab.get(), {c.Empresa, c.Estab})) {
      Mensagem("Necessário Informar Percentual RAT e FAP em Configurações -> GPS -> Integração FAP.", aviso);
      continue;
    }
    c.Fontes.TemFapEstab = true;
    c.Fontes.PercentualFapEstab = Real(*FCDSIntegracaoFapEstab, "PERCENTUALFAP");
    c.Fontes.PercentualRatEstab = Real(*FCDSIntegracaoFapEstab, "PERCENTUALRAT");
    // A payment has one branch for everything, so FAP, registration kind and yearly revenue all
    // use c.Estab.
    const int empresa = c.Empresa, estab = c.Estab;
    c.Fontes.DesoneracaoAnual = [this, empresa, estab](double aliquota) {
      return BuscarAliquotaFatorDesoneracaoAnual(aliquota, Compet, empresa, estab);
    };
    const int indApuracao = Inteiro(base, "INDAPURACAO");
    const std::int64_t cc = Inteiro64(base, "CODIGOCENTROCUSTO");
    // The false turns off the explanation of a requested tax, which is given for employee bases
    // alone.
    AplicarRegras(base, c, false,
                  [&](int imposto, int variacao, int regra, double aliquota, double fator, double baseCalc,
                      double valor) {
                    const TChave chave{imposto, variacao, static_cast<std::int64_t>(competApur), c.Empresa, terc,
                                       indApuracao, seqPgto, regra, cc, c.CodigoOutEmp};
                    auto it = chaves.find(chave);
                    if (it != chaves.end()) {
                      // Same charge of the same payment: summed, never replaced.
                      registros[it->second].FBaseCalculo += baseCalc;
                      registros[it->second].FValor += valor;
                      return;
                    }
                    TRecTerceiroPgtoEncargos rec;
                    rec.FCodigoImposto = imposto;
                    rec.FVariacaoImposto = variacao;
                    rec.FCompetPerApur = competApur;
                    rec.FCodigoEmpresa = c.Empresa;
                    rec.FCodigoTerc = terc;
                    rec.FIndApuracao = indApuracao;
                    rec.FRegra = regra;
                    rec.FSeq = seqPgto;
                    rec.FCodigoCentroCusto = cc;
                    rec.FCodigoOutEmp = c.CodigoOutEmp;
                    rec.FOrigemLotacao = c.Lotacao->Origem;
                    rec.FCodigoLotacao = c.Lotacao->Codigo;
                    rec.FCodigoFPAS = c.Lotacao->FPAS;
                    rec.FTipoLotacao = c.Lotacao->Tipo;
                    rec.FFator = fator;
                    rec.FAliquota = aliquota;
                    rec.FBaseCalculo = baseCalc;
                    rec.FValor = valor;
                    // Stored before the push, while the size is still the position that the new
                    // record will take.
                    chaves.emplace(chave, registros.size());
                    registros.push_back(rec);
                  });
  }

  const int usuario = nDMConexao() ? nDMConexao()->CodigoUsuario() : 0;
  auto& ds = *FCDSTerceiroPgtoEncargos;
  for (const auto& r : registros) {
    // By position again, now in the third-party layout of CriarEstrutura, where INDAPURACAO, SEQ
    // and REGRA follow the payee.
    ds.AppendRecord({r.FCodigoImposto, r.FVariacaoImposto, Variant::FromDate(r.FCompetPerApur), r.FCodigoEmpresa,
                     r.FCodigoTerc, r.FIndApuracao, r.FSeq, r.FRegra, NuloSeZero(r.FCodigoCentroCusto),
                     NuloSeZero(r.FCodigoOutEmp), r.FOrigemLotacao, r.FCodigoFPAS, r.FTipoLotacao, r.FCodigoLotacao,
                     r.FFator, r.FAliquota, r.FBaseCalculo, r.FValor, usuario, Variant::FromDate(Now()),
                     kOrigemDadoSistema});
  }
  ds.First();

  if (ds.IsEmpty()) return;
  // The true picks the third-party insert, whose 21 values the lambda returns in column order.
  const std::string sql = InsertComParametros(SQLCalculoPatronal().GetSQLInsertCalculoEncargos(true), 21);
  Gravados += GravarBloco(FCDSTerceiroPgtoEncargos.get(), sql, [](TnClientDataSet& d) {
    return std::vector<Variant>{
        Inteiro(d, "CODIGOIMPOSTO"), Inteiro(d, "VARIACAOIMPOSTO"),
        Variant::FromDate(DateOf(d.FieldByName("COMPETPERAPUR")->AsDateTime())), Inteiro(d, "CODIGOEMPRESA"),
        Inteiro(d, "CODIGOTERC"), Inteiro(d, "INDAPURACAO"), Inteiro(d, "SEQ"), Inteiro(d, "REGRA"),
        Nulo(d, "CODIGOCENTROCUSTO"), Nulo(d, "CODIGOOUTEMP"), Inteiro(d, "ORIGEMLOTACAO"), Inteiro(d, "CODIGOFPAS"),
        Inteiro(d, "TIPOLOTACAO"), Inteiro(d, "CODIGOLOTACAO"), Real(d, "FATOR"), Real(d, "ALIQUOTA"),
        Centavos(Real(d, "BASECALCULO")), Centavos(Real(d, "VALOR")), Inteiro(d, "CODIGOUSUARIO"),
        Variant::FromDate(d.FieldByName("DATAHORALCTO")->AsDateTime()), Inteiro(d, "ORIGEMDADO")};
  });
}

std::string TCalculoEncargo::PegarInsertTerceiroPgtoEncargos(const TRecTerceiroPgtoEncargos& r, int codigoUsuario,
                                                             TDateTime dataHora, int origemDado) const {
  // The literal form for one third-party record, in the same order as the 21 bound values of
  // InserirTerceiroPgtoEncargos; the zero codes become nulls and the amounts cents here as well.
  return Format(SQLCalculoPatronal().GetSQLInsertCalculoEncargos(true),
                {ValorParaSQL(r.FCodigoImposto, kTipoCampoInteiro), ValorParaSQL(r.FVariacaoImposto, kTipoCampoInteiro),
                 DataParaSQL(r.FCompetPerApur), ValorParaSQL(r.FCodigoEmpresa, kTipoCampoInteiro),
                 ValorParaSQL(r.FCodigoTerc, kTipoCampoInteiro), ValorParaSQL(r.FIndApuracao, kTipoCampoInteiro),
                 ValorParaSQL(r.FSeq, kTipoCampoInteiro), ValorParaSQL(r.FRegra, kTipoCampoInteiro),
                 ValorParaSQL(NuloSeZero(r.FCodigoCentroCusto)), ValorParaSQL(NuloSeZero(r.FCodigoOutEmp)),
                 ValorParaSQL(r.FOrigemLotacao, kTipoCampoInteiro), ValorParaSQL(r.FCodigoFPAS, kTipoCampoInteiro),
                 ValorParaSQL(r.FTipoLotacao, kTipoCampoInteiro), ValorParaSQL(r.FCodigoLotacao, kTipoCampoInteiro),
                 ValorParaSQL(r.FFator, kTipoCampoReal), ValorParaSQL(r.FAliquota, kTipoCampoReal),
                 ValorParaSQL(Centavos(r.FBaseCalculo), kTipoCampoReal), ValorParaSQL(Centavos(r.FValor), kTipoCampoReal),
                 ValorParaSQL(codigoUsuario, kTipoCampoInteiro),
                 ValorParaSQL(Variant::FromDate(dataHora), kTipoCampoTimeStamp),
                 ValorParaSQL(origemDado, kTipoCampoInteiro)});
}
