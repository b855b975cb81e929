/*
 * Derives RAIS field values from the contract cursor, rental periods and lookup cursors. The
 * worker fields are read by column position from the current row of Func(), so that row must be
 * set first, and reordering the query's columns would change what they mean. ACurTipoContrato and
 * ACurEstabilidade are optional lookups whose absence gives "0". The period and event methods
 * depend on their arguments alone, with date 0 standing for an open end.
 */
#include "wagebase/rais-caged/nmoxORais.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace {

// Position of a column of the contract cursor, read as text ("" when empty).
std::string Coluna(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = ds.Fields(i);
  return f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

int ColunaInteiro(const pl::TnClientDataSet& ds, int i) { return pl::VarToIntDef(ds.Fields(i)->AsVariant(), 0); }

// An empty end counts as an end in December.
int MesDoFim(pl::TDateTime fim) { return fim == 0 ? 12 : pl::MonthOf(fim); }

// Tests the two ends by month number, without the year: a period from March to June matches 3 and
// 6 but not 4.
bool NoMes(const TPeriodoLocacao& p, int mes) { return pl::MonthOf(p.Inicio) == mes || MesDoFim(p.Fim) == mes; }

}  // namespace

// FCalcRemuneracaoMesDemissao finds its keys by this order, so two keys are the same entry when
// all four fields agree.
bool TFuncContrato::operator<(const TFuncContrato& o) const {
  if (CodigoEmpresa != o.CodigoEmpresa) return CodigoEmpresa < o.CodigoEmpresa;
  if (CodigoFuncContr != o.CodigoFuncContr) return CodigoFuncContr < o.CodigoFuncContr;
  if (CodigoOutEmp != o.CodigoOutEmp) return CodigoOutEmp < o.CodigoOutEmp;
  return MesRateio < o.MesRateio;
}

TmoxORais::TmoxORais() : FControleRais(std::make_unique<TControleRais>()) {}

TmoxORais::~TmoxORais() = default;

// The second character runs 0 to 9, then A to Z, before carrying: "09" gives "0A" and "0Z" gives
// "10". A prefix of any other length restarts at "00", so the first value returned is "01".
std::string TmoxORais::IncrementarPrefixo() {
  if (FPrefixo.size() != 2) FPrefixo = "00";
  char& primeiro = FPrefixo[0];
  char& segundo = FPrefixo[1];
  if (segundo == '9')
    segundo = 'A';
  else if (segundo == 'Z') {
    segundo = '0';
    primeiro = static_cast<char>(primeiro + 1);
  } else
    segundo = static_cast<char>(segundo + 1);
  return FPrefixo;
}

bool TmoxORais::EhObra(int tipoOutEmp, int tipoObra) { return tipoOutEmp == 1 && (tipoObra == 1 || tipoObra == 3); }

// Disjoint from EhObra: type 1 is split by tipoObra, and a value outside 1 to 4 belongs to
// neither.
bool TmoxORais::EhTomador(int tipoOutEmp, int tipoObra) {
  return tipoOutEmp == 2 || tipoOutEmp == 5 || (tipoOutEmp == 1 && (tipoObra == 2 || tipoObra == 4));
}

// An open end, or one past the limit, becomes the limit; the time of day is dropped either way.
pl::TDateTime TmoxORais::DataFim(pl::TDateTime data, pl::TDateTime limite) {
  const pl::TDateTime d = pl::DateOf(data);
  const pl::TDateTime l = pl::DateOf(limite);
  return data != 0 && d <= l ? d : l;
}

pl::TDateTime TmoxORais::DataIniAfast(pl::TDateTime data, pl::TDateTime limite) { return std::max(data, limite); }

// A period that starts and ends in the month counts once. An end that is open or beyond the year
// counts in December.
int TmoxORais::GetQtdLocacaoNoMes(const std::vector<TPeriodoLocacao>& periodos, int mes, int ano) {
  const pl::TDateTime fimAno = pl::EncodeDate(ano, 12, 31);
  int n = 0;
  for (const TPeriodoLocacao& p : periodos)
    if (pl::MonthOf(p.Inicio) == mes || pl::MonthOf(DataFim(p.Fim, fimAno)) == mes) ++n;
  return n;
}

// Both ends count: 10 March to 20 April gives 22 days in March and 20 in April.
int TmoxORais::GetQtdDiasLocacaoNoMes(const std::vector<TPeriodoLocacao>& periodos, int mes, int ano) {
  const pl::TDateTime inicioMes = pl::EncodeDate(ano, mes, 1);
  const pl::TDateTime fimMes = pl::EndOfTheMonth(inicioMes);
  double dias = 0;
  for (const TPeriodoLocacao& p : periodos) {
    if (!NoMes(p, mes)) continue;
    const pl::TDateTime primeiro = p.Inicio < inicioMes ? inicioMes : pl::DateOf(p.Inicio);
    const pl::TDateTime ultimo = DataFim(p.Fim, fimMes);
    // A period of another year can pass NoMes by month number; its clipped end then falls before
    // its start and it adds nothing.
    if (primeiro <= ultimo) dias += ultimo - primeiro + 1;
  }
  return static_cast<int>(std::lround(dias));
}

// True when data is later than the start of every period matching the month; an equal start, or no
// match, gives false.
bool TmoxORais::EhUtimaLocacaoNoMes(pl::TDateTime data, const std::vector<TPeriodoLocacao>& periodos, int mes) {
  bool ultima = false;
  for (const TPeriodoLocacao& p : periodos) {
    if (!NoMes(p, mes)) continue;
    ultima = data > p.Inicio;
    // Without this exit a later period in the list could turn the answer back to true.
    if (!ultima) break;
  }
  return ultima;
}

bool TmoxORais::GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(pl::TDateTime fimPeriodo, pl::TDateTime dataDemissao) {
  // An open end covers the dismissal only when there is a dismissal date.
  return fimPeriodo >= dataDemissao || (dataDemissao > 0 && pl::DateOf(fimPeriodo) == 0);
}

bool TmoxORais::GetJaCalculoSalarioResc(const TFuncContrato& chave) const {
  return FCalcRemuneracaoMesDemissao.count(chave) > 0;
}

int TmoxORais::PegarDeficiencia() const {
  const pl::TnClientDataSet& f = Func();
  int codigo = 0, total = 0;
  auto marca = [&](bool tem, int c) {
    if (!tem) return;
    codigo = c;
    ++total;
  };
  marca(Coluna(f, 26) == "1", 1);
  marca(Coluna(f, 28) == "1", 2);
  marca(Coluna(f, 27) == "1", 3);
  // Two columns share one mark, so having both still gives 4 and not the multiple code 5.
  marca(Coluna(f, 29) == "1" || Coluna(f, 30) == "1", 4);
  marca(Coluna(f, 31) == "1", 6);
  return total > 1 ? 5 : codigo;
}

bool TmoxORais::GetFuncionarioIntermitente() const { return ColunaInteiro(Func(), 34) == 111; }

int TmoxORais::PegarInformacaoCargaHorariaSemanal() const {
  return GetFuncionarioIntermitente() ? 1 : ColunaInteiro(Func(), 18);
}

std::string TmoxORais::PegarInformacaoTrabalhoIntermitente() const { return GetFuncionarioIntermitente() ? "1" : "0"; }

std::string TmoxORais::PegarInformacaoTrabalhoParcial() const {
  if (!ACurTipoContrato || ACurTipoContrato->IsEmpty()) return "0";
  // FindKey also moves the cursor to the row whose TIPOCONTR is read next.
  if (!ACurTipoContrato->FindKey({pl::Variant(ColunaInteiro(Func(), 33))})) return "0";
  return pl::Trim(ACurTipoContrato->FieldByName("TIPOCONTR")->AsString()) == "03" ? "1" : "0";
}

std::string TmoxORais::PegarInformacaoTeleTrabalho() const { return ColunaInteiro(Func(), 36) == 4 ? "1" : "0"; }

std::string TmoxORais::PegarInformacaoAprendizGravida(int codigoEmpresa, int codigoFuncContr) const {
  if (!ACurEstabilidade || ACurEstabilidade->IsEmpty()) return "0";
  // Only the row's existence matters; the key order is company, then contract.
  return ACurEstabilidade->FindKey({pl::Variant(codigoEmpresa), pl::Variant(codigoFuncContr)}) ? "1" : "0";
}

bool TmoxORais::TemEventoFGTSNormalOuGRFCRateio(pl::TnClientDataSet& cursor, int contrato, int outEmp) {
  // The second event is searched only if the first is missing, and the cursor must be indexed by
  // contract, outEmp and event.
  return cursor.FindKey({pl::Variant(contrato), pl::Variant(outEmp), pl::Variant("98.01.01")}) ||
         cursor.FindKey({pl::Variant(contrato), pl::Variant(outEmp), pl::Variant("98.01.10")});
}

bool TmoxORais::TemEventoFGTSGRFCSobreFeriasRateio(pl::TnClientDataSet& cursor, int contrato, int outEmp) {
  return cursor.FindKey({pl::Variant(contrato), pl::Variant(outEmp), pl::Variant("98.01.12")});
}

bool TmoxORais::TemEventoFGTSNormalOuGRFCSemRateio(pl::TnClientDataSet& cursor, int contrato) {
  // This cursor's key has no outEmp, so it is not interchangeable with the one used by the Rateio
  // methods.
  return cursor.FindKey({pl::Variant(contrato), pl::Variant("98.01.01")}) ||
         cursor.FindKey({pl::Variant(contrato), pl::Variant("98.01.10")});
}

bool TmoxORais::TemEventoFGTSGRFCSobreFeriasSemRateio(pl::TnClientDataSet& cursor, int contrato) {
  return cursor.FindKey({pl::Variant(contrato), pl::Variant("98.01.12")});
}
