/*
 * Implements the functions that the field expressions of the termination form call by name: each
 * takes a list of texts and answers with a Variant. RegistrarRescisaoFieldExpressions binds the
 * names in NomesRescisao.inc to methods of one shared instance, and the methods read their
 * arguments by position, counted from 1. Most of them look up the contract, the union or the cause
 * of dismissal and then apply a small rule, while the split of notice days is left to the rules in
 * nMoxRegrasRescisao.h. FDadosRescisao and FDiasTrab live on in the instance between calls, so a
 * call can leave state behind. The answer for unusable input differs by method (empty text, unset
 * Variant, false, 0 or 1), so check it before reusing a method.
 */
#include "recordsdesk/termination/nMoxRescisaoFieldExpressions.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/brand/SaldoFGTS.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/DiaUtil.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "recordsdesk/termination/nMoxRegrasRescisao.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/shared-rules/RegrasRescisao.h"
#include "wagebase/shared-rules/VencimentoImposto.h"
#include "wagecore/services/termination/DadosRescisao.h"

namespace recordsdesk {

using namespace staffdesk::fe;
using pl::Variant;

namespace {

TnMoxRescisaoFieldExpressions* gInstancia = nullptr;

const char* const kSim = "1";
const char* const kNao = "0";

// An empty text, which is a different answer from the unset Variant() that some methods give; the
// two are not interchangeable for code that tests the type.
Variant Vazio() { return Variant(std::string()); }

std::string Chave(int empresa, int contrato) {
  return "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOFUNCCONTR = " + VInt(contrato);
}

// Needs at least n arguments, but the blank test covers the whole list: a blank extra argument
// after the n-th also makes it fail.
bool Preenchidos(const pl::TListaParametros& p, std::size_t n) { return p.size() >= n && TodosParametrosPreenchidos(p); }

std::string Texto(const Variant& v) { return v.IsClear() ? std::string() : pl::Trim(v.AsString()); }
// Null, blank and non-numeric values all become 0, so a missing row cannot be told from a stored
// 0.
int Inteiro(const Variant& v) { return pl::StrToIntDef(Texto(v), 0); }

std::string FormatarDiaSemana(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy - dddd", d); }
std::string FormatarCurta(pl::TDateTime d) { return pl::FormatDateTime("c", d); }

// The cause columns list: an array in this order, Null when the cause has no row.
const char* const kCamposCausa =
    "AvisoPrevInden1,AvisoPrevInden2,AvisoPrevReav1,AvisoPrevReav2,EstabilResc,EstabilResc2,SaldoSalario1,"
    "SaldoSalario2,GratifResc1,GratifResc2,CodigoSaque,TipoAfastSefip,TipoAfastRais,TipoAfastCaged";

// Callers pick values by position from 0 to 13: 0 and 1 are the indemnified notice flags, 2 and 3
// the regained ones, 11 is TipoAfastSefip. Inserting or reordering columns in kCamposCausa would
// silently shift what they read.
Variant PegarCamposCausaDemissao(int causa) {
  return pl::nDMSQLDataSet().PegarValorCampo("CAUSADEMISSAO", kCamposCausa, "CODIGOCAUSA = " + VInt(causa));
}

// A column an expression names: trimmed, every "FLD_" removed, and only a
// column the table has (else empty, so that no SQL is built from it).
std::string ColunaDe(const std::string& texto, const char* tabela) {
  // The result is joined into SQL as a bare column name, so callers have to stop on an empty
  // result and must not fall back to the raw argument.
  const std::string coluna = pl::StringReplace(pl::Trim(texto), "FLD_", "");
  if (coluna.empty() || !pl::ColunaDoSchema(tabela, coluna)) return {};
  return pl::UpperCase(coluna);
}

// Only the indemnified (2) and partially worked (4) notice kinds pass.
bool TipoAvisoComDias(int codigo) { return codigo == 2 || codigo == 4; }

// The day to subtract when the notice day itself counts as day one. A 30-day notice given on 10
// March ends on 8 April with start 1 (10 March + 30 - 1) and on 9 April with start 2.
int C(int inicioContagem) { return inicioContagem == 1 ? 1 : 0; }

// The search starts on the day after the date, while the holiday table is still chosen by the date
// itself.
pl::TDateTime PegarDiaUtilSeguinte(int empresa, int contrato, pl::TDateTime data) {
  return pl::PegarDiaUtil(pl::IncDay(pl::DateOf(data), 1), true, PegarTabelaFeriado(empresa, contrato, data), false,
                          1);
}

// Descending order puts the latest start on or before the date in the first row, which is the
// union in force. With no such row the answer is 0.
int PegarSindicatoNaData(int empresa, int contrato, pl::TDateTime data) {
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOSIND FROM FUNCSINDICATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIAL <= :D"
      " ORDER BY DATAINICIAL DESC",
      pl::VarArrayOf({empresa, contrato, Variant::FromDate(pl::DateOf(data))}));
  return ds->IsEmpty() ? 0 : ds->Fields(0)->AsInteger();
}

// Only the latest agreement started by the date is looked at: when its months are null the answer
// is Null, even if an older agreement has a number.
Variant PegarMesesHomologacao(int sindicato, pl::TDateTime data) {
  auto ds = pl::ExecutarSQL(
      "SELECT MESESHOMOLOGRESC FROM SINDCONVENCAO WHERE CODIGOSIND = :S AND DATAINICIAL <= :D"
      " ORDER BY DATAINICIAL DESC",
      pl::VarArrayOf({sindicato, Variant::FromDate(pl::DateOf(data))}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return Variant::Null();
  return Variant(ds->Fields(0)->AsInteger());
}

// Runs the whole split and returns just the part named by campo. A count of 0 becomes an empty
// text, so the field shows nothing instead of a zero.
Variant DiasDoAviso(const pl::TListaParametros& p, TnAvitoPrevioCalcularDiasEn campo) {
  TAvisoPrevioCalcularDias calc(campo);
  const int dias = calc.AdicionarParams(p).CalcularDias().PegarValorCalculado().AsInteger();
  return dias == 0 ? Vazio() : Variant(std::to_string(dias));
}

// The flag of the cause's pair for the contract's age on the date.
bool FlagPorIdade(const TnCausaDemissao& causa, bool umAno, const char* menos, const char* mais) {
  return causa.Sim(umAno ? mais : menos);
}

}  // namespace

// The zeros are only a starting state; PEGARDATAPGTORESC calls Configurar with the real contract
// before it calculates.
TnMoxRescisaoFieldExpressions::TnMoxRescisaoFieldExpressions()
    : FDadosRescisao(std::make_unique<TDadosRescisao>(0, 0, 0, 0, 0, 0, false)) {}

// Clearing the global pointer here covers a destruction that does not go through
// LiberarRescisaoFieldExpressions; otherwise gInstancia would keep pointing at a dead object.
TnMoxRescisaoFieldExpressions::~TnMoxRescisaoFieldExpressions() {
  pl::DesRegistrarUtilitarios(this);
  if (gInstancia == this) gInstancia = nullptr;
}

TnMoxRescisaoFieldExpressions* RescisaoFieldExpressions() { return pl::CriarUtilitarios(gInstancia); }

// The pointer is cleared before the delete, so nothing that runs during destruction can reach the
// half-destroyed object through it. A second call deletes null, which does nothing.
void LiberarRescisaoFieldExpressions() {
  TnMoxRescisaoFieldExpressions* inst = gInstancia;
  gInstancia = nullptr;
  delete inst;
}

// Names and registration table are generated from the same NomesRescisao.inc, so they cannot drift
// apart. A name added there needs a method spelled the same way, or the table below does not
// compile.
const std::vector<std::string>& NomesRescisaoFieldExpressions() {
  static const std::vector<std::string> nomes = {
#define FR(nome) #nome,
#include "recordsdesk/termination/NomesRescisao.inc"
#undef FR
  };
  return nomes;
}

void RegistrarRescisaoFieldExpressions(pl::TFieldExpressionModule& modulo) {
  using TnMetodo = Variant (TnMoxRescisaoFieldExpressions::*)(const pl::TListaParametros&);
  struct Entrada {
    const char* nome;
    TnMetodo metodo;
  };
  static const Entrada tabela[] = {
#define FR(nome) {#nome, &TnMoxRescisaoFieldExpressions::nome},
#include "recordsdesk/termination/NomesRescisao.inc"
#undef FR
  };
  // The registered lambdas hold this raw pointer. The instance must therefore outlive every call
  // made through the module; release it only when the module will no longer run these functions.
  TnMoxRescisaoFieldExpressions* inst = RescisaoFieldExpressions();
  for (const Entrada& e : tabela) {
    const TnMetodo metodo = e.metodo;
    modulo.RegisterFunction(e.nome, [inst, metodo](const pl::TListaParametros& p) { return (inst->*metodo)(p); });
  }
}

// --- causes and simple look-ups ---------------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::HABILITAMOTIVODESLIGAMENTODIRETOR(const pl::TListaParametros& p) {
  return Variant(wagebase::PegarCategoriaeSocialFunc(ArgInt(p, 1), ArgInt(p, 2)) == 721);
}

Variant TnMoxRescisaoFieldExpressions::TEMRESCISAOSUPERIOR(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 3)) return Vazio();
  // Looks only for the very next number: for a termination with COMPLEMENTAR 0 it asks whether
  // number 1 exists, and a gap in the numbering gives false.
  const auto seguinte = static_cast<std::int16_t>(ArgInt(p, 3) + 1);
  return Variant(TemRegistro("RESCISAO", "CodigoEmpresa",
                             Chave(ArgInt(p, 1), ArgInt(p, 2)) + " AND COMPLEMENTAR = " + VInt(seguinte)));
}

Variant TnMoxRescisaoFieldExpressions::MOTIVODESLIG(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 1)) return Vazio();
  return Variant(Inteiro(ValorCampo("CausaDemissao", "CODIGOMOTIVODESLIG", "CODIGOCAUSA = " + VInt(ArgInt(p, 1)))));
}

Variant TnMoxRescisaoFieldExpressions::PEGARAFASTAMENTOCAUSA(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 2)) return Vazio();
  const std::string coluna = ColunaDe(Arg(p, 2), "CAUSADEMISSAO");
  if (coluna.empty()) return Vazio();
  try {
    return Variant(Inteiro(ValorCampo("CausaDemissao", coluna, "CODIGOCAUSA = " + VInt(ArgInt(p, 1)))));
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Erro ao Buscar os dados Causa da Demissão \r\n") + e.what());
  }
}

Variant TnMoxRescisaoFieldExpressions::TIPODEMISSAOEHEMPREGADO(const pl::TListaParametros& p) {
  return Variant(wagebase::PegarTipoDemissao(ArgInt(p, 1)) == 1);
}

Variant TnMoxRescisaoFieldExpressions::TIPODEMISSAOEHEMPREGADOR(const pl::TListaParametros& p) {
  return Variant(wagebase::PegarTipoDemissao(ArgInt(p, 1)) == 0);
}

Variant TnMoxRescisaoFieldExpressions::VERIFICATIPODEMISSAO(const pl::TListaParametros& p) {
  // True when the kind of the cause differs from the one given, not when it matches.
  return Variant(ArgInt(p, 2) != wagebase::PegarTipoDemissao(ArgInt(p, 1)));
}

Variant TnMoxRescisaoFieldExpressions::HABILITAPENSAOALIMENTICIA(const pl::TListaParametros& p) {
  // The company code is fetched merely as proof that a row exists: a row yields its non-zero code,
  // no row yields 0 and so false.
  return Variant(Inteiro(ValorCampo("PENSAOJUD", "CODIGOEMPRESA", " " + Chave(ArgInt(p, 1), ArgInt(p, 2)))) != 0);
}

Variant TnMoxRescisaoFieldExpressions::HABILITAPROCESSOTRABALHISTA(const pl::TListaParametros& p) {
  return Variant(Inteiro(ValorCampo("CAUSADEMISSAO", "CODIGOMOTIVODESLIG", " CODIGOCAUSA = " + VInt(ArgInt(p, 1)))) ==
                 17);
}

Variant TnMoxRescisaoFieldExpressions::PEGARVALORFUNCCONTRATO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  const std::string coluna = ColunaDe(Arg(p, 3), "FUNCCONTRATO");
  if (empresa == 0 || contrato == 0 || coluna.empty()) return Vazio();
  return Variant(Texto(ValorCampo("FUNCCONTRATO", coluna, Chave(empresa, contrato))));
}

Variant TnMoxRescisaoFieldExpressions::PEGARVALORCAUSADEMISSAO(const pl::TListaParametros& p) {
  const int causa = ArgInt(p, 1);
  const std::string coluna = ColunaDe(Arg(p, 2), "CAUSADEMISSAO");
  if (causa == 0 || coluna.empty()) return Vazio();
  return Variant(Texto(ValorCampo("CAUSADEMISSAO", coluna, "CODIGOCAUSA = " + VInt(causa))));
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORCAUSADEMISSAO(const pl::TListaParametros& p) {
  int causa = 0;
  // Here 1 is the answer for a blank, non-numeric or zero cause, for a cause without a row and for
  // an index outside the list.
  if (!pl::TryStrToInt(pl::Trim(Arg(p, 1)), causa) || causa == 0) return Variant(1);
  const Variant lista = PegarCamposCausaDemissao(causa);
  // The index counts from 0, unlike argument positions. The default of -1 makes a missing index
  // fail the range test instead of reading the first column.
  const int i = ArgInt(p, 2, -1);
  if (!lista.IsArray() || i < 0 || static_cast<std::size_t>(i) >= lista.ArrayLength()) return Variant(1);
  return lista[static_cast<std::size_t>(i)];
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORTIPOAFASTSEFIP(const pl::TListaParametros& p) {
  int causa = 0;
  if (!pl::TryStrToInt(pl::Trim(Arg(p, 1)), causa) || causa == 0) return Variant(1);
  const Variant lista = PegarCamposCausaDemissao(causa);
  if (!lista.IsArray()) return Variant(1);
  // Notice kind 4 overrides the cause's own code. The test stands before the index check, so a bad
  // index does not matter for this kind, but the cause must have a row.
  if (ArgInt(p, 3) == 4) return Variant(std::string("V3"));
  const int i = ArgInt(p, 2, -1);
  if (i < 0 || static_cast<std::size_t>(i) >= lista.ArrayLength()) return Variant(1);
  return lista[static_cast<std::size_t>(i)];
}

// --- which fields the form enables ------------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::HABILITADIASESTABIL(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 4)) return Variant(false);
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  // An invalid company or contract gives false here, while HABILITADIASGRATIF and HABILITADIASTRAB
  // give an unset Variant in the same case.
  if (empresa <= 0 || contrato <= 0) return Variant(false);
  const std::string coluna = PossuiUmAnoOuMais(empresa, contrato, ArgData(p, 4)) ? "ESTABILRESC2" : "ESTABILRESC";
  return Variant(Texto(ValorCampo("CAUSADEMISSAO", coluna, "CODIGOCAUSA = " + VInt(ArgInt(p, 3)))) == "1");
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASGRATIF(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 4)) return Variant(false);
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  if (empresa <= 0 || contrato <= 0) return Variant();
  const TnCausaDemissao causa = PegarCausaDemissao(ArgInt(p, 3));
  return Variant(FlagPorIdade(causa, PossuiUmAnoOuMais(empresa, contrato, ArgData(p, 4)), "GRATIFRESC1", "GRATIFRESC2"));
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASTRAB(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 4)) return Variant(false);
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  if (empresa <= 0 || contrato <= 0) return Variant();
  const TnCausaDemissao causa = PegarCausaDemissao(ArgInt(p, 3));
  const bool umAno = PossuiUmAnoOuMais(empresa, contrato, ArgData(p, 4));
  return Variant(pl::StrToIntDef(causa.Valor(umAno ? "SALDOSALARIO2" : "SALDOSALARIO1"), 0) == 1);
}

Variant TnMoxRescisaoFieldExpressions::HABILITACAMPOSAVISOPREVIO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  if (empresa <= 0 || contrato <= 0) return Variant(1);
  const Variant lista = PegarCamposCausaDemissao(ArgInt(p, 4));
  if (!lista.IsArray()) return Variant(1);
  // Arguments 5 and 6 are positions in the cause list: 5 applies under one year of service, 6 from
  // one year on. With "0" and "1", a contract of eight months reads AvisoPrevInden1 and one of
  // three years reads AvisoPrevInden2.
  const int i = PossuiUmAnoOuMais(empresa, contrato, ArgData(p, 3)) ? ArgInt(p, 6, -1) : ArgInt(p, 5, -1);
  if (i < 0 || static_cast<std::size_t>(i) >= lista.ArrayLength()) return Variant(false);
  return Variant(Texto(lista[static_cast<std::size_t>(i)]) == "1");
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASAVISOINDENIZADO(const pl::TListaParametros& p) {
  const int causa = ArgInt(p, 4);
  if (causa == 0) return Variant();
  // Rebuilds the argument list for HABILITACAMPOSAVISOPREVIO, with the positions of the two
  // indemnified flags in kCamposCausa as the last two entries.
  const pl::TListaParametros campos = {Arg(p, 1), Arg(p, 2), Arg(p, 3), Arg(p, 4), "0", "1"};
  bool r = TipoAvisoComDias(ArgInt(p, 7)) && HABILITACAMPOSAVISOPREVIO(campos).AsBoolean();
  const int tipo = wagebase::PegarTipoDemissao(causa);
  // Argument 8 restricts the field to dismissals by the employer (kind 0), argument 9 to those by
  // the employee (kind 1). With both set to 1 no kind passes and the answer is false.
  if (ArgInt(p, 8) == 1 && tipo != 0)
    r = false;
  else if (ArgInt(p, 9) == 1 && tipo != 1)
    r = false;
  return Variant(r);
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASAVISOREAVIDO(const pl::TListaParametros& p) {
  const int causa = ArgInt(p, 4);
  if (causa == 0) return Variant();
  const pl::TListaParametros campos = {Arg(p, 1), Arg(p, 2), Arg(p, 3), Arg(p, 4), "2", "3"};
  bool r = TipoAvisoComDias(ArgInt(p, 7)) && HABILITACAMPOSAVISOPREVIO(campos).AsBoolean();
  // Regained days apply only when the employee is the one who leaves (kind 1), whatever the
  // cause's flags say.
  if (wagebase::PegarTipoDemissao(causa) != 1) r = false;
  return Variant(r);
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASAVISOPREVIOPROPORCIONAL(const pl::TListaParametros& p) {
  const int causa = ArgInt(p, 1);
  if (causa == 0) return Variant(false);
  const TnCausaDemissao c = PegarCausaDemissao(causa);
  return Variant(c.Existe && pl::StrToIntDef(c.Valor("AVISOPREVIOPROP"), 0) == 1);
}

// --- notice days ------------------------------------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::PEGARDIASAVISOTRAB(const pl::TListaParametros& p) {
  return Variant(PegarDiasAvisoTrab(p));
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASAVINDEN(const pl::TListaParametros& p) {
  return Variant(HabilitaDiasAvInden(p));
}

Variant TnMoxRescisaoFieldExpressions::HABILITADIASAVREAV(const pl::TListaParametros& p) {
  return Variant(HabilitaDiasAvReav(p));
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORDIASAVISOTRAB(const pl::TListaParametros& p) {
  return DiasDoAviso(p, TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoTrabalhado);
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORDIASAVINDEN(const pl::TListaParametros& p) {
  return DiasDoAviso(p, TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoIndenizado);
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORDIASAVREAV(const pl::TListaParametros& p) {
  return DiasDoAviso(p, TnAvitoPrevioCalcularDiasEn::cdeCampoDiasAvisoReavido);
}

// --- payment date -------------------------------------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::PEGARDATAPGTORESC(const pl::TListaParametros& params) {
  try {
    pl::TListaParametros p = params;
    // Rewrites the fifth argument as the text of a number, so that leaving it blank does not fail
    // the test below. The work is done on a copy because the caller's list is const.
    if (p.size() >= 5) p[4] = std::to_string(ArgInt(p, 5));
    if (!Preenchidos(p, 6)) return Vazio();
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    const pl::TDateTime dataResc = ArgData(p, 6);
    const pl::TDateTime adm = PegarDataAdmFunc(empresa, contrato);
    if (adm <= 0 || dataResc <= 0) return Vazio();
    // Configurar must run before CalcularDataPgtoResc, as the object still holds the contract of
    // the previous call. Note that the fifth argument is passed ahead of the fourth.
    FDadosRescisao->Configurar(empresa, contrato, ArgInt(p, 3), ArgInt(p, 5), ArgInt(p, 4), dataResc, false);
    return Variant::FromDate(FDadosRescisao->CalcularDataPgtoResc());
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Ocorreu um erro ao Buscar a Data de Pgto da rescisão \r\n") + e.what());
  }
}

Variant TnMoxRescisaoFieldExpressions::DATAPAGTOFOIREVISADO(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 7)) return Vazio();
  const Variant calculada = PEGARDATAPGTORESC(pl::TListaParametros(p.begin(), p.begin() + 6));
  // The calculation answers with an empty text when the admission or termination date is missing,
  // so the type is tested before the value is read as a date.
  if (calculada.Type() != pl::VarType::Date) return Vazio();
  const pl::TDateTime gravada = ArgData(p, 7);
  // Both sides are cut to the day, so a stored time of day does not count as a revision.
  return Variant(std::string(pl::DateOf(gravada) != pl::DateOf(calculada.AsDateTime()) ? kSim : kNao));
}

// --- worked days of the last month -----------------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::PEGARDIASTRAB(const pl::TListaParametros& p) {
  try {
    if (!Preenchidos(p, 8)) return Vazio();
    if (ArgInt(p, 4) > 1) return Vazio();
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    const pl::TDateTime dataResc = ArgData(p, 6);
    const pl::TDateTime adm = PegarDataAdmFunc(empresa, contrato);
    const bool umAno = PossuiUmAnoOuMais(empresa, contrato, dataResc);
    // Stays 0 when either date is missing; the test on inicio further down relies on that to avoid
    // storing a day count measured from date zero.
    pl::TDateTime inicio = 0;
    if (adm > 0 && dataResc > 0)
      inicio = wagebase::AjustarInicioPeriodoRescisao(
          wagebase::CalcularDataInicialRescisao(empresa, contrato, dataResc, adm), dataResc);
    const TnCausaDemissao causa = PegarCausaDemissao(ArgInt(p, 5));
    const bool saldo = causa.Sim(umAno ? "SALDOSALARIO2" : "SALDOSALARIO1");
    const Variant habilita = HABILITADIASTRAB(p);
    if (!(habilita.Type() == pl::VarType::Boolean && habilita.AsBoolean()) || !saldo) return Variant(30);
    const bool jornada = ArgInt(p, 7) == 1, sabado = ArgInt(p, 8) == 1;
    // For this category the days come from the call-ups in the month of the termination, not from
    // the calendar, and FDiasTrab is always replaced.
    if (wagebase::PegarCategoriaeSocialFunc(empresa, contrato) == 111) {
      const int dias =
          wagebase::PegarDiasConvocacaoIntermitenteNaCompet(empresa, contrato, pl::StartOfTheMonth(dataResc));
      FDiasTrab = std::make_unique<TDiasTrab>(dataResc, jornada, sabado, false);
      FDiasTrab->SetDiasTrabTotal(dias);
      return Variant(dias);
    }
    // A missing or non-numeric setting counts as 1.
    const int pgtoDemMens = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gPgtoDemMens")), 1);
    const int dias = wagebase::CalcularDiasTrabUltimoMes(adm, inicio, dataResc, pgtoDemMens, jornada, sabado);
    // The worked days are kept when they are counted by the calendar.
    const int corridos = static_cast<int>(std::floor(pl::DateOf(dataResc)) - std::floor(inicio)) + 1;
    // A span of 30 calendar days or more is stored only under setting 2. When the test fails,
    // FDiasTrab keeps whatever an earlier call left in it.
    if (inicio > 0 && (corridos < 30 || pgtoDemMens == 2)) {
      FDiasTrab = std::make_unique<TDiasTrab>(dataResc, jornada, sabado, false);
      FDiasTrab->SetDiasTrabTotal(corridos);
    }
    return Variant(dias);
  } catch (const std::exception& e) {
    // In the cloud the form gets an empty field; elsewhere the error goes on to the caller with a
    // prefix.
    if (pl::EhCloud()) return Vazio();
    throw pl::Exception(std::string("Ocorreu um erro ao Buscar os Dias Trabalhados \r\n") + e.what());
  }
}

// --- stability, FGTS, homologation, salary ----------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::PEGARESTABILIDADE(const pl::TListaParametros& p) {
  try {
    if (!Preenchidos(p, 5)) return Vazio();
    if (ArgInt(p, 3) > 1) return Vazio();
    const pl::TDateTime d = pl::DateOf(ArgData(p, 5));
    if (d <= 0) return Vazio();
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    const std::string data = VData(d);
    // Two ways to qualify: the row's period covers the date, or the contract has some period
    // starting on or after the date whose reason has TIPOALTERACAO 5. The second test is about the
    // contract, not the row, so once it holds the maximum runs over all of the contract's periods.
    const std::string condicao =
        "FE.CODIGOEMPRESA = " + VInt(empresa) + " AND FE.CODIGOFUNCCONTR = " + VInt(contrato) +
        " AND ((FE.DATAINICIAL <= " + data + " AND FE.DATAFINAL >= " + data +
        ") OR EXISTS (SELECT 1 FROM FUNCESTABIL F2 JOIN MOTIVO M ON M.CODIGOMOTIVO = F2.CODIGOMOTIVO"
        " WHERE F2.CODIGOEMPRESA = FE.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR"
        " AND F2.DATAINICIAL >= " + data + " AND M.TIPOALTERACAO = 5))";
    const Variant fim = ValorCampo("FUNCESTABIL FE", "max(FE.DATAFINAL)", condicao);
    // No stability period gives 0, while a period the cause does not honour gives an empty text
    // below; the order of the two tests decides which one appears.
    if (fim.IsClear() || fim.AsDateTime() <= 0) return Variant(0);
    const TnCausaDemissao causa = PegarCausaDemissao(ArgInt(p, 4));
    if (!FlagPorIdade(causa, PossuiUmAnoOuMais(empresa, contrato, d), "ESTABILRESC", "ESTABILRESC2")) return Vazio();
    const long long dias = static_cast<long long>(std::floor(pl::DateOf(fim.AsDateTime())) - std::floor(d));
    // Days left after the date: a period ending on 30 June seen from 10 June gives 20. An end
    // before the date is raised to 0.
    return Variant(static_cast<int>(std::clamp<long long>(dias, 0, 32768)));
  } catch (const std::exception&) {
    return Vazio();
  }
}

Variant TnMoxRescisaoFieldExpressions::PEGARSALDOFGTS(const pl::TListaParametros& p) {
  try {
    if (!Preenchidos(p, 5)) return Vazio();
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2), tipo = ArgInt(p, 3);
    const TnCausaDemissao causa = PegarCausaDemissao(ArgInt(p, 4));
    const bool tipoSemSaldo = tipo == 4 || tipo == 5;
    // Starting value for causes that do not issue the GRFC: 0 for types 4 and 5, unset for the
    // rest. When EMITEGRFC is 1 it is replaced for every type, with 0 if the contract has no FGTS
    // option date.
    Variant r = tipoSemSaldo ? Variant(0) : Variant();
    if (pl::StrToIntDef(causa.Valor("EMITEGRFC"), 0) == 1) {
      const Variant opcao = ValorCampo("FuncContrato", "DATAOPCAOFGTS", Chave(empresa, contrato));
      const pl::TDateTime dataOpcao = opcao.IsClear() ? 0 : opcao.AsDateTime();
      if (dataOpcao != 0) {
        // The balance proposed for the fine: withdrawals are not deducted.
        const double saldo = pl::CalcularSaldoFGTSMultaFunc(empresa, contrato, PegarDataAdmFunc(empresa, contrato),
                                                            dataOpcao, ArgData(p, 5));
        r = Variant(saldo);
      } else {
        r = Variant(0);
      }
    }
    return r;
  } catch (const std::exception& e) {
    throw pl::Exception(std::string("Ocorreu um erro ao Buscar o Saldo de FGTS. \r\n") + e.what());
  }
}

Variant TnMoxRescisaoFieldExpressions::PEGARFGTSMESANT(const pl::TListaParametros& p) {
  try {
    if (!Preenchidos(p, 6)) return Vazio();
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    const int flag1 = ArgInt(p, 3), flag2 = ArgInt(p, 4);
    const pl::TDateTime data = pl::DateOf(ArgData(p, 6));
    if (data <= 0) return Vazio();
    const TnCausaDemissao causa = PegarCausaDemissao(ArgInt(p, 5));
    const bool emite = pl::StrToIntDef(causa.Valor("EMITEGRFC"), 0) == 1;
    const int tabela = PegarTabelaFeriado(empresa, contrato, data);
    // The first day of the month before: 5 May gives 1 April, and the due date below is then
    // worked out from 30 April. Stepping back from the 1st avoids month-length trouble such as 31
    // March minus one month.
    const pl::TDateTime mesAnterior = pl::StartOfTheMonth(pl::IncMonth(pl::StartOfTheMonth(data), -1));
    const pl::TDateTime v =
        CalcularDataVencimento(tabela, 115, 71, pl::DateOf(pl::EndOfTheMonth(mesAnterior)), false, 1);
    const int dia = pl::DayOf(data);
    // From the 9th on, a cause that issues the GRFC with the fourth argument at 1 gives 1 without
    // looking at due date or payments.
    if (dia >= 9 && emite && flag2 == 1) return Variant(1);
    if (dia <= 8 && emite && flag2 == 1) {
      if (flag1 != 1) return Vazio();
      const pl::TDateTime b = PegarDiaUtilSeguinte(empresa, contrato, data);
      // Up to the 8th the order matters: 1 if the working day found falls after the due date;
      // otherwise, with a debit for the previous month, 1 if it was paid by that working day and
      // empty if not; with no debit at all, 2.
      if (b > v) return Variant(1);
      if (wagebase::ExisteDebitoFGTS(empresa, contrato, "1;2", mesAnterior)) {
        const pl::TDateTime pago = wagebase::PegarDataPagtoCredFGTS(empresa, contrato, "1;2", mesAnterior);
        return pago > 0 && pago <= b ? Variant(1) : Vazio();
      }
      return Variant(2);
    }
    return Vazio();
  } catch (const std::exception&) {
    return Vazio();
  }
}

Variant TnMoxRescisaoFieldExpressions::CONTROLEHOMOLOGACAO(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
  const pl::TDateTime data = pl::DateOf(ArgData(p, 3));
  const int sindicato = PegarSindicatoNaData(empresa, contrato, data);
  const Variant meses = PegarMesesHomologacao(sindicato, data);
  if (meses.IsClear()) return Variant(false);
  const pl::TDateTime adm = PegarDataAdmFunc(empresa, contrato);
  const int m = meses.AsInteger();
  // The days of the fourth argument are added before service is measured, so a contract that
  // reaches the agreement's months only through them also counts. A limit of 0 never requires
  // homologation.
  return Variant(m > 0 && pl::TimeStampDiff(pl::tsiMonth, pl::DateOf(adm), pl::IncDay(data, ArgInt(p, 4))) >= m);
}

Variant TnMoxRescisaoFieldExpressions::PEGARSALARIOFINAL(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 3)) return Vazio();
  return Variant(wagebase::PegarSalarioContratualFuncionario(ArgInt(p, 1), ArgInt(p, 2), ArgData(p, 3)));
}

// --- dates that follow from a notice ------------------------------------------------------------------------

Variant TnMoxRescisaoFieldExpressions::ATUALIZARDATAAVISOPREVIO(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 6)) return Vazio();
  const pl::TDateTime data = pl::DateOf(ArgData(p, 1));
  const int somados = ArgInt(p, 2), c = C(ArgInt(p, 3));
  const int trab = ArgInt(p, 4), reav = ArgInt(p, 5), tipo = ArgInt(p, 6);
  if (data <= 0) return Vazio();
  // Only the days matching the notice kind are used: worked days for kind 1, regained days for
  // kind 2. Other kinds, or a zero count, leave the field empty.
  if (trab > 0 && tipo == 1) return Variant(FormatarDiaSemana(pl::IncDay(data, trab + somados - c)));
  if (reav > 0 && tipo == 2) return Variant(FormatarDiaSemana(pl::IncDay(data, reav + somados - c)));
  return Vazio();
}

Variant TnMoxRescisaoFieldExpressions::PEGARDATAAVISO(const pl::TListaParametros& p) {
  if (!Preenchidos(p, 4)) return Vazio();
  pl::TDateTime data = pl::DateOf(ArgData(p, 1));
  // A missing date is replaced by today, whereas the neighbouring date methods give up on it.
  if (data <= 0) data = pl::DateOf(pl::DataAtual());
  const int dias = ArgInt(p, 2);
  if (dias <= 0) return Vazio();
  return Variant(FormatarDiaSemana(pl::IncDay(data, dias + ArgInt(p, 3) - C(ArgInt(p, 4)))));
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORDATAFINALAV(const pl::TListaParametros& p) {
  const pl::TDateTime data = pl::DateOf(ArgData(p, 5));
  if (data <= 0) return Vazio();
  // Sums three day counts, then applies the counting start. Blank arguments are not rejected here;
  // only the date is required.
  return Variant(FormatarCurta(pl::IncDay(data, ArgInt(p, 1) + ArgInt(p, 2) + ArgInt(p, 3) - C(ArgInt(p, 4)))));
}

Variant TnMoxRescisaoFieldExpressions::FAVPEGARVALORDATARESC(const pl::TListaParametros& params) {
  pl::TListaParametros p = params;
  // A blank day count is taken as 0, so that kind 2, which ignores the count, still gets its date.
  if (p.size() >= 2 && pl::Trim(p[1]).empty()) p[1] = "0";
  if (!Preenchidos(p, 4)) return Variant(1);
  const pl::TDateTime data = pl::DateOf(ArgData(p, 4));
  if (data == 0) return Variant(1);
  const int tipo = ArgInt(p, 1);
  if (tipo == 1 || tipo == 4)
    return Variant(FormatarCurta(pl::IncDay(data, ArgInt(p, 2) - 1 + (ArgInt(p, 3) == 2 ? 1 : 0))));
  // An indemnified notice ends the contract on the notice date itself.
  if (tipo == 2) return Variant(FormatarCurta(data));
  return Variant(1);
}

}  // namespace recordsdesk
