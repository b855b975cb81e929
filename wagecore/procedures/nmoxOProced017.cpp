/*
 * Works out the pay differences of a collective agreement. The event's structure decides the
 * source: some events add up the recorded rows of event 5020 by integration kind and month through
 * SomarTipo, the others take the type 1 total that CalcularTipo gathers from the recorded events.
 * AntesExecutar first decides whether the event runs at all for this employee and calculation
 * type. ExecutarInterno picks the agreement cursor before any sum, because SomarTipo and
 * GravaMemCalcDissidio both read the row that FCurCalculoEventoDissidio stands on.
 */
#include "wagecore/procedures/nmoxOProced017.h"

#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {
// Collective-agreement cursor.
constexpr int kDisTipoIntegracao = 0;
// Positions in the agreement cursor. The teachers' cursor is read with the same numbers, plus the
// class type in column 8.
constexpr int kDisEmpresa = 1;
constexpr int kDisContrato = 2;
constexpr int kDisEvento = 3;
constexpr int kDisValor = 6;
constexpr int kDisCompet = 7;
constexpr int kDisTipoAula = 8;
// Recorded-event cursor.
constexpr int kCalcEvento = 1;
constexpr int kCalcCompet = 2;
constexpr int kCalcPerCalculo = 3;
constexpr int kCalcValor = 6;
constexpr int kCalcTipoCalc = 7;
constexpr int kCalcEmpresaImp = 12;
constexpr int kCalcPerCalcImp = 13;
// Event base row and the event register.
constexpr int kBaseEstrut = 4;
constexpr int kEvDescricao = 42;
constexpr int kRescisaoColuna15 = 15;
constexpr int kProfHorasValor = 5;

// The only event whose agreement rows SomarTipo adds up.
constexpr int kLiquido = 5020;
constexpr int kTipoValorEvento = 1;

// Integration kinds of a complementary period.
constexpr int kComplementarUnificada = 2;
// The unified kinds are summed over the whole agreement and the separate kinds month by month.
// Kinds 2 and 3 serve complementary calculations, 4 and 5 the monthly payroll and the termination.
constexpr int kComplementarSeparada = 3;
constexpr int kMensalUnificada = 4;
constexpr int kMensalSeparada = 5;

// These three readers give 0 for a null field or a column the cursor does not have, so a caller
// can compare or add without testing first.
int CampoInt(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
double CampoNum(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
pl::TDateTime CampoData(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f && !f->IsNull() ? f->AsDateTime() : 0.0;
}
// A text of 0 counts as empty, just like a null. CalcularTipo uses this to tell imported rows from
// the rest.
bool Preenchido(const std::unique_ptr<pl::TnClientDataSet>& ds, int i) {
  const pl::TField* f = container_linhas::Coluna(ds, i);
  return f && !f->IsNull() && f->AsString() != "" && f->AsString() != "0";
}
}  // namespace

// True when the employee's contract is among the agreement's terminations.
bool TmoxOProced017::FuncionarioRescisaoDissidio() {
  TCalculoContainer& c = *Container;
  return container_busca::Localizar(c.curRescisoesDissidio,
                                    {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)});
}

bool TmoxOProced017::AntesExecutar(int ACodigoEvento) {
  if (!TmoxOProcedBase::AntesExecutar(ACodigoEvento)) return false;
  TCalculoContainer& c = *Container;
  const std::string s = GetEstruturaEvento();
  const int u = c.FCodigoSindDissidioEmp;
  // With FCodigoSindDissidioEmp at 0 this rule holds only for 01.03.16; with a code above 0 it
  // holds for the whole 01.03 group. Such an event runs only in the grouped complementary payroll,
  // with payment in the termination switched on and the employee among those terminations.
  if ((s.starts_with("01.03.16") && u == 0) || (s.starts_with("01.03") && u > 0))
    return c.FCodigoTipoCalc == tncfFolhaComplAgrup && c.FPgtoDissidioNaRescisao &&
           FuncionarioRescisaoDissidio();
  // A complementary termination with 5 in this column runs only for an employee on the termination
  // list. Whatever gets past both tests is allowed.
  if (c.FCodigoTipoCalc == tncfRescisaoCompl && Int(c.curRescisao, kRescisaoColuna15) == 5)
    return FuncionarioRescisaoDissidio();
  return true;
}

// The pointer is borrowed from the container, which keeps ownership. ExecutarInterno takes it
// again on each run, so it follows the cursor in use at that moment.
void TmoxOProced017::ValidaCurEventoDissidio() {
  TCalculoContainer& c = *Container;
  FCurCalculoEventoDissidio =
      c.FUtilCalcProfNovo ? c.FcurCalculoEventoDissidioProf.get() : c.CurCalculoEventoDissidio.get();
}

// Writes the row the cursor is on, so SomarTipo has to call it before moving to the next one.
void TmoxOProced017::GravaMemCalcDissidio() {
  TCalculoContainer& c = *Container;
  if (!c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const pl::TnClientDataSet& ds = *FCurCalculoEventoDissidio;
  const double valor = CampoNum(ds, kDisValor);
  // The description is searched in the clone, which leaves the main event cursor where it is. An
  // event not found gives an empty description.
  const std::string descricao = container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(kLiquido)})
                                    ? Texto(c.FCloneCurEvento, kEvDescricao)
                                    : std::string();
  const int grupo = c.CodigoTipoIDMemCalc(kTipoValorEvento);
  // The line shows the amount with its sign, as the group line takes it.
  m.AddMemCalc(
      kLiquido,
      "5020 - " + descricao + " ( Compet: " + pl::FormatDateTime("mm/yyyy", CampoData(ds, kDisCompet)) + " )",
      valor, 1, grupo, pl::tnMCTpValor, 1, 1);
  m.AtualizarValor(grupo, valor, true);
  m.ValidarRegistroID(grupo);
}

// Adds the agreement amounts of one integration kind; AMes from 1 to 12 limits them to that month
// and 0 takes them all. Without an open cursor the sum is 0.
double TmoxOProced017::SomarTipo(int ATipoIntegracao, int AMes) {
  TCalculoContainer& c = *Container;
  double soma = 0;
  if (FCurCalculoEventoDissidio == nullptr || !FCurCalculoEventoDissidio->Active()) return 0;
  pl::TnClientDataSet& ds = *FCurCalculoEventoDissidio;
  const bool prof = c.FUtilCalcProfNovo;
  // The rows of the key (kind, company, contract, 5020 and, for teachers,
  // the class type), whatever the cursor's order.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (CampoInt(ds, kDisTipoIntegracao) != ATipoIntegracao ||
        CampoInt(ds, kDisEmpresa) != c.FCodigoEmpresa || CampoInt(ds, kDisContrato) != c.FCodigoFuncContr ||
        CampoInt(ds, kDisEvento) != kLiquido)
      continue;
    if (prof && CampoInt(ds, kDisTipoAula) != GetCodigoProfTipoAula()) continue;
    // Only the month number is compared; the year plays no part.
    if (AMes != 0 && pl::MonthOf(CampoData(ds, kDisCompet)) != AMes) continue;
    soma += CampoNum(ds, kDisValor);
    GravaMemCalcDissidio();
  }
  return soma;
}

bool TmoxOProced017::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // The event shows a value alone, so base and reference are cleared before any branch runs.
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  ValidaCurEventoDissidio();
  const std::string s = GetEstruturaEvento().substr(0, 8);
  const int tipo = c.FCodigoTipoCalc;
  const bool integra =
      tipo == tncfNormal || tipo == tncfFolhaComplAgrup || tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  // Chooses between the monthly and the complementary integration kinds for the calculation types
  // accepted by integra.
  const bool mensal = tipo == tncfNormal || tipo == tncfRescisao;
  int mes = 0;
  if (s.starts_with("01.03.") && s.size() == 8) {
    const int grupo = std::atoi(s.substr(6, 2).c_str());
    // Groups 04 to 15 stand for January to December: 01.03.05 gives 5 - 3 = 2, February. Groups
    // outside that range leave mes at 0 and are handled by the other branches.
    if (grupo >= 4 && grupo <= 15) mes = grupo - 3;
  }
  if (s == "01.03.16") {
    if (tipo == tncfFolhaComplAgrup)
      SetResultadoValor(SomarTipo(kComplementarUnificada) + SomarTipo(kComplementarSeparada));
  } else if (s == "01.03.03") {
    if (integra) SetResultadoValor(SomarTipo(mensal ? kMensalUnificada : kComplementarUnificada));
  } else if (mes != 0) {
    // A month's event takes only the separate kind of its own month. In a calculation type outside
    // integra the value is not set here.
    if (integra) SetResultadoValor(SomarTipo(mensal ? kMensalSeparada : kComplementarSeparada, mes));
  } else {
    // The remaining structures use the total that CalcularTipo added under type 1.
    const double valor = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    SetResultadoValor(valor);
    if (c.FUtilMemCalc) {
      SetFormulaValor("(Bs Calc Vlrs)");
      SetCalculoValor("(" + pl::FloatToStr(valor) + ")");
    }
    // Once a positive value has switched the flag on, a later event without value does not switch
    // it off here.
    if (!c.FCalculoComplementar) c.FCalculoComplementar = valor > 0;
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

// Types 1, 96 and 97 all add to the type 1 total of the event and class type. The base cursor must
// be on the row being handled, because its structure is half of the search key.
void TmoxOProced017::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                                  std::int8_t ASinal) {
  if (ACodigoTipo != 1 && ACodigoTipo != 96 && ACodigoTipo != 97) return;
  TCalculoContainer& c = *Container;
  TSomaTipo* t = c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), kTipoValorEvento);
  const std::string estrutBase = Texto(c.FcurEventoBase, kBaseEstrut);
  auto& ds = c.FcurCalculoEvento;
  if (!container_busca::Localizar(ds, {pl::Variant(estrutBase), pl::Variant(ACodigoEventoUtil)})) return;
  const bool estrut0101 = GetEstruturaEvento().starts_with("01.03.01");
  const int tipo = c.FCodigoTipoCalc;
  const bool tipoImportado = tipo == tncfFolhaApurDifSalRascunhoCalc || tipo == tncfFolhaDissidioColet ||
                             tipo == tncfFolhaCompl || tipo == tncfFolhaComplAgrup;
  // The search stops on the first row and the loop goes on while the event code is the same, so
  // the rows of an event must lie together.
  for (; !ds->Eof() && Int(ds, kCalcEvento) == ACodigoEventoUtil; ds->Next()) {
    const bool importado = Preenchido(ds, kCalcEmpresaImp) || Preenchido(ds, kCalcPerCalcImp);
    // A row that carries an imported company or period counts only for a 01.03.01 structure, in
    // one of the four calculation types above, and only if it was recorded under the current type.
    // Rows without those marks always count.
    if (importado && !(estrut0101 && tipoImportado && Int(ds, kCalcTipoCalc) == tipo)) continue;
    double valor = 0;
    // For teachers the amount comes from the hours row of the class type, not from the recorded
    // event, and stays 0 when there is no such row.
    if (GetEhCalculoEventoProf()) {
      if (c.EncontrarEventoProfessor(GetCodigoProfTipoAula()))
        valor = Num(c.FcurFuncContratoProfHoras, kProfHorasValor) * ASinal;
    } else {
      valor = Num(ds, kCalcValor) * ASinal;
    }
    // ASinal is already in the amount, so a negative sign lowers the total and shows as negative
    // in the calculation memory.
    t->Total += valor;
    // A zero amount leaves no line in the calculation memory.
    if (!c.FUtilMemCalc || valor == 0) continue;
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    const int grupo = c.CodigoTipoIDMemCalc(kTipoValorEvento);
    const std::string descricao =
        container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)})
            ? Texto(c.FCloneCurEvento, kEvDescricao)
            : std::string();
    // This line's id becomes the parent of the next one, which tells the period and the month the
    // amount came from.
    const int linha = m.AddMemCalc(
        ACodigoEventoUtil,
        std::to_string(ACodigoEventoUtil) + " - " + descricao + " (1: Valor do Evento)" + GetDescrTipoAula(),
        valor, 1, grupo, pl::tnMCTpValor, 1, 1);
    m.AddMemCalc(ACodigoEventoUtil,
                 "Per Calc: " + Texto(ds, kCalcPerCalculo) + ", " + "Compet: " + Texto(ds, kCalcCompet),
                 valor, 1, linha, pl::tnMCTpValor, 1, 1);
    m.AtualizarValor(grupo, valor, true);
    m.ValidarRegistroID(grupo);
  }
}

PL_REGISTER_CLASS(TmoxOProced017);
