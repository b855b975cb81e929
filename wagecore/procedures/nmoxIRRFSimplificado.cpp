#include "wagecore/procedures/nmoxIRRFSimplificado.h"

#include <algorithm>
#include <unordered_map>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/data/MarcaDados.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLOrigem.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Calculated events of earlier calculations.
enum : int { ceEstrut = 0, ceCompet = 2, ceValor = 6, ceTipoCalc = 7, ceDataPgto = 8, ceSindDissidio = 17 };
// Termination events.
enum : int { reComplementar = 2, reEstrut = 3, reValor = 8, reDataPgtoResc = 10 };
// Vacation-receipt and intermittent-receipt events.
enum : int { feDataInicialFerias = 4, feDataPgto = 8, feValor = 11 };
enum : int { ieConvocacao = 7, ieDataPgto = 8, ieValor = 11 };
// IRRF table.
enum : int { tiDeducaoDepend = 3, tiDeducaoSimplificada = 21 };
// Other contracts' calculated events and terminations; the employee.
enum : int { coValor = 5, coDataPgto = 7, coTipoCalc = 10 };
enum : int { roValor = 4, roDataPgtoResc = 6 };
enum : int { fuOrdemCalculo = 0, fuCpf = 47 };

const pl::TDateTime kSemData = pl::EncodeDate(1899, 12, 31);

bool Um(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }
bool Um(const std::string& v, std::initializer_list<const char*> l) {
  return std::any_of(l.begin(), l.end(), [&](const char* s) { return v == s; });
}
bool MesmoAno(pl::TDateTime a, pl::TDateTime b) { return pl::YearOf(a) == pl::YearOf(b); }

// Event codes of the structure in the event table by structure.
std::vector<int> LerEventosDaEstrutura(TCalculoContainer& c, const std::string& e) {
  std::vector<int> r;
  auto& ds = c.FCloneCurEventoEstrut;
  const auto col = Colunas(ds, {"CODIGOESTRUT", "CODIGOEVENTO"});
  if (col[0] < 0 || col[1] < 0 || ds->IsEmpty()) return r;
  // The cursor is indexed by structure: only the rows of the key are read.
  Percorrer(ds, {pl::Variant(e)}, {col[0]}, [&] {
    r.push_back(ds->Fields(col[1])->AsInteger());
    return true;
  });
  return r;
}

// The same, each structure read once while the table's rows and index stay
// (the event table does not change through a run; every employee asks for
// the same structures). The list lives until the next call.
const std::vector<int>& EventosDaEstrutura(TCalculoContainer& c, const std::string& e) {
  struct TLidos {
    const pl::TnClientDataSet* Cursor = nullptr;
    pl::TMarcaDados Marca;
    std::string Indice;
    std::unordered_map<std::string, std::vector<int>> PorEstrutura;
  };
  thread_local TLidos lidos;
  thread_local std::vector<int> avulsos;
  const auto& ds = c.FCloneCurEventoEstrut;
  pl::TMarcaDados marca;
  if (ds && ds->Active() && !ds->Filtered() && !ds->IsRanged()) marca = pl::MarcaDasLinhas(*ds);
  if (!marca.Valida()) {
    avulsos = LerEventosDaEstrutura(c, e);
    return avulsos;
  }
  if (lidos.Cursor != ds.get() || !(lidos.Marca == marca) || lidos.Indice != ds->GetIndexFieldNames()) {
    lidos.PorEstrutura.clear();
    lidos.Cursor = ds.get();
    lidos.Marca = marca;
    lidos.Indice = ds->GetIndexFieldNames();
  }
  if (auto it = lidos.PorEstrutura.find(e); it != lidos.PorEstrutura.end()) return it->second;
  return lidos.PorEstrutura.emplace(e, LerEventosDaEstrutura(c, e)).first->second;
}
}  // namespace

std::shared_ptr<iIRRFSimplificado> TmoxIRRFSimplificado::New() {
  return std::make_shared<TmoxIRRFSimplificado>();
}

iIRRFSimplificado& TmoxIRRFSimplificado::AddContainer(TCalculoContainer* AContainer) {
  FContainer = AContainer;
  return *this;
}

iIRRFSimplificado& TmoxIRRFSimplificado::CarregarParametros(const std::string& AEstrutura, int ADependentes) {
  FEstruturaEvento = AEstrutura;
  FQuantidadeDependente = ADependentes;
  FValorDeducaoDependente = Num(FContainer->curTabelaIRRF, tiDeducaoDepend);
  FCodigoTipoCalculo = FContainer->FCodigoTipoCalc;
  DataPagamento();
  return *this;
}

void TmoxIRRFSimplificado::DataPagamento() {
  TCalculoContainer& c = *FContainer;
  FDataPgto = c.FDataPgto;
  FDataResc = kSemData;
  if (c.FCodigoTipoCalc != tncfFolhaCompl) return;
  auto ds = pl::ExecutarSQL("IRRFSimplificado01",
                            pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoSindDissidioEmp}));
  if (ds && !ds->IsEmpty() && !ds->Fields(0)->IsNull()) {
    FDataPgto = ds->Fields(0)->AsDateTime();
    FDataResc = ds->Fields(1)->IsNull() ? kSemData : ds->Fields(1)->AsDateTime();
  }
}

double TmoxIRRFSimplificado::CalcularValorIRRFDescontoSimplificado(double ATotalDescontos,
                                                                   double AValorMaximo) {
  return ATotalDescontos > AValorMaximo ? 0 : AValorMaximo - ATotalDescontos;
}

bool TmoxIRRFSimplificado::DataInicioIRRFSimplificadoInvalida() const {
  return pl::DateOf(FDataPgto) < pl::EncodeDate(2023, 5, 1);
}

bool TmoxIRRFSimplificado::ValidarTipoCalcPermiteIRRF() const {
  return Um(FCodigoTipoCalculo, {1, 7, 8, 21, 22, 23, 40, 41, 42, 50, 52, 60, 61, 63, 80});
}

bool TmoxIRRFSimplificado::EstruturasQueNaoPodeCalcular() const {
  const std::string& e = FEstruturaEvento;
  if (Um(FCodigoTipoCalculo, {50, 52}))
    return Um(e, {"97.10.02", "97.10.07", "97.10.12", "97.10.17", "97.10.22", "98.03.08"});
  if (Um(FCodigoTipoCalculo, {21, 22, 23, 60, 61}))
    return Um(e, {"97.10.03", "97.10.04", "97.10.08", "97.10.09", "97.10.13", "97.10.14", "97.10.18",
                  "97.10.19", "98.03.08"});
  return Um(e, {"97.10.01", "97.10.05", "97.10.06", "97.10.08", "97.10.10", "97.10.11", "97.10.15",
                "97.10.16", "97.10.20", "97.10.21", "98.03.08"});
}

bool TmoxIRRFSimplificado::EhCalculoDezembroNormal() const {
  return pl::MonthOf(FContainer->FCompet) == 12 && FCodigoTipoCalculo == tncfNormal;
}

double TmoxIRRFSimplificado::ValorCalculado(const std::string& AEstrutura) {
  for (int codigo : EventosDaEstrutura(*FContainer, AEstrutura)) {
    TDadosEvento* e = nullptr;
    if (FContainer->GetEvento(codigo, e) && e->Valor > 0) return e->Valor;
  }
  return 0;
}

bool TmoxIRRFSimplificado::ExisteValorParaEstruturaCalculadaNaCompet(const std::string& s) {
  TCalculoContainer& c = *FContainer;
  if (ValorCalculado(s) > 0) return true;
  bool achou = false;
  auto mesmo = [&](const TCursor& ds, int colEstrut, int colData, int colValor) {
    PercorrerTodos(ds, [&] {
      if (Texto(ds, colEstrut) == s && MesmoMes(Data(ds, colData), FDataPgto) && Num(ds, colValor) > 0)
        achou = true;
      return !achou;
    });
  };
  mesmo(c.FcurCalculoEvento, ceEstrut, ceDataPgto, ceValor);
  if (!achou) mesmo(c.curEventoVariavel, 2, 12, 6);
  if (!achou) mesmo(c.FcurEventoFixo, 2, 13, 5);
  return achou;
}

bool TmoxIRRFSimplificado::Dezembro13SemDevolucao() {
  return EhCalculoDezembroNormal() && !TemDevolucao13() &&
         ExisteValorParaEstruturaCalculadaNaCompet("04.03.01.01");
}

std::string TmoxIRRFSimplificado::RetornarEstruturaAdiantamento() const {
  if (FEstruturaEvento == "98.06.01") return "97.02.01";
  if (FEstruturaEvento == "98.06.02" && Um(FCodigoTipoCalculo, {60, 61})) return "97.02.03";
  if (FEstruturaEvento == "98.06.03" && Um(FCodigoTipoCalculo, {50, 52})) return "97.02.02";
  return {};
}

double TmoxIRRFSimplificado::SomaValorPensao() {
  const std::string s = RetornarEstruturaAdiantamento();
  if (s.empty()) return 0;
  const std::vector<int>& eventos = EventosDaEstrutura(*FContainer, s);
  TDadosEvento* e = nullptr;
  return !eventos.empty() && FContainer->GetEvento(eventos.front(), e) ? e->Valor : 0;
}

double TmoxIRRFSimplificado::SomaValorPensaoPagamentoDentroDoMesAdiantamento() {
  const std::string s = RetornarEstruturaAdiantamento();
  if (s.empty()) return 0;
  auto& ds = FContainer->FcurCalculoEvento;
  double r = 0;
  Percorrer(ds, {pl::Variant(s)}, {ceEstrut}, [&] {
    if (MesmoMes(Data(ds, ceDataPgto), FDataPgto)) r += Num(ds, ceValor);
    return true;
  });
  return r;
}

// ---- INSS -----------------------------------------------------------------

double TmoxIRRFSimplificado::DentroPagamento(const std::string& s, bool AAnual) {
  TCalculoContainer& c = *FContainer;
  if (Um(c.FCodigoTipoCalc, {50, 52})) return 0;
  auto& ds = c.FcurCalculoEvento;
  double r = 0;
  const bool normal = !AAnual && s == "98.02.01";
  Percorrer(ds, {pl::Variant(s)}, {ceEstrut}, [&] {
    const pl::TDateTime pgto = Data(ds, ceDataPgto);
    const int tipo = Int(ds, ceTipoCalc);
    if (tipo == 5 || tipo == 6) return true;
    if (AAnual) {
      if (MesmoAno(pgto, c.FDataPgto) &&
          (c.FCodigoSindDissidioEmp < 1 || Int(ds, ceSindDissidio) != c.FCodigoSindDissidioEmp))
        r += Num(ds, ceValor);
    } else if (!normal) {
      if (MesmoMes(pgto, c.FDataPgto)) r += Num(ds, ceValor);
    } else if (MesmoMes(pgto, FDataPgto) && Dia(pgto) <= Dia(FDataPgto)) {
      if (c.FCodigoSindDissidioEmp < 1)
        r += Num(ds, ceValor);
      else if (Int(ds, ceSindDissidio) != c.FCodigoSindDissidioEmp &&
               Mes(Data(ds, ceCompet)) == Mes(c.FCompet) &&
               (FDataResc == kSemData || Mes(Data(ds, ceCompet)) == Mes(FDataResc)))
        r += Num(ds, ceValor);
    }
    return true;
  });
  return r;
}

double TmoxIRRFSimplificado::RescisaoOriginal(const std::string& s, bool AAnual) {
  TCalculoContainer& c = *FContainer;
  if (AAnual && c.FCodigoSindDissidioEmp > 0 && c.FCodigoTipoCalc == tncfFolhaCompl) return 0;
  auto& ev = c.curRescisaoEvento;
  double r = 0;
  Percorrer(ev,
            {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(1), pl::Variant(s)},
            {0, 1, 2, reEstrut}, [&] {
              const pl::TDateTime pgto = Data(ev, reDataPgtoResc);
              const bool ok = AAnual ? MesmoAno(pgto, c.FDataPgto)
                                     : MesmoMes(pgto, c.FDataPgto) && Dia(pgto) <= Dia(c.FDataPgto);
              if (!ok) return AAnual;  // the monthly walk ends at the first row that fails
              r += Num(ev, reValor);
              return true;
            });
  return r;
}

double TmoxIRRFSimplificado::ComplementarPago(const std::string& s, bool AAnual) {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfFolhaCompl || !Aberto(c.FcurPerCalculoCalcs)) return 0;
  auto codigos = pl::ExecutarSQL("IRRFSimplificado02", pl::Variant(s));
  const double atual = AAnual ? 0 : ValorCalculado(s);
  double r = 0;
  auto& ds = c.FcurCalculoEvento;
  for (codigos->First(); !codigos->Eof(); codigos->Next()) {
    const int codigo = codigos->Fields(0)->AsInteger();
    PercorrerTodos(c.FcurPerCalculoCalcs, [&] {
      const int per = Int(c.FcurPerCalculoCalcs, 1);
      PercorrerDesde(
          ds, {pl::Variant(s), pl::Variant(codigo), pl::Variant::FromDate(c.FCompet), pl::Variant(per)},
          {ceEstrut, 1, ceCompet}, {pl::Variant(s), pl::Variant(codigo), pl::Variant::FromDate(c.FCompet)},
          [&] {
            const double v = Num(ds, ceValor);
            if (!AAnual && v > atual) return false;
            r += v;
            return true;
          });
      return true;
    });
  }
  return r;
}

double TmoxIRRFSimplificado::Mensal(const std::string& s) {
  return DentroPagamento(s, false) + ValorCalculado(s) + RescisaoOriginal(s, false) -
         ComplementarPago(s, false);
}

double TmoxIRRFSimplificado::Anual(const std::string& s) {
  return DentroPagamento(s, true) + ValorCalculado(s) + RescisaoOriginal(s, true) - ComplementarPago(s, true);
}

double TmoxIRRFSimplificado::ReciboFeriasAnterior(const std::string& s) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurFeriasEvento;
  double r = 0;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(s)}, {0, 1, 2},
            [&] {
              const pl::TDateTime pgto = Data(ds, feDataPgto);
              if (Dia(pgto) <= Dia(FDataPgto) && Data(ds, feDataInicialFerias) < c.FDataInicial &&
                  MesmoMes(pgto, FDataPgto))
                r += Num(ds, feValor);
              return true;
            });
  return r;
}

double TmoxIRRFSimplificado::ReciboFeriasAnteriorPrevPrivada(const std::string& s) {
  const auto& ds = FContainer->FCloneCurEvento;
  const auto col = Colunas(ds, {"CODIGOESTRUT", "IRRFFERIAS"});
  if (col[0] < 0 || col[1] < 0) return 0;
  bool marcado = false;
  PercorrerTodos(ds, [&] {
    if (ds->Fields(col[0])->AsString() != s) return true;
    marcado = ds->Fields(col[1])->AsInteger() == -1;
    return false;
  });
  return marcado ? ReciboFeriasAnterior(s) : 0;
}

double TmoxIRRFSimplificado::INSSIntermitenteAnterior(const std::string& s) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurIntermitenteEvento;
  double r = 0;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(s)}, {0, 1, 2},
            [&] {
              if (MesmoMes(Data(ds, ieDataPgto), FDataPgto) && Int(ds, ieConvocacao) <= c.FcodigoConvocacao)
                r += Num(ds, ieValor);
              return true;
            });
  return r;
}

// The CPF's employments in the company with a link row of kind 1 in the
// run (the current contract's own included), once each.
static std::vector<std::pair<int, int>> VinculosDoCpfNaEmpresa(TCalculoContainer& c, const std::string& cpf) {
  std::vector<std::pair<int, int>> r;
  auto clone = pl::CloneCDS(*c.FcurMultVinculoFunc, true);
  for (clone->First(); !clone->Eof(); clone->Next()) {
    const std::pair<int, int> k{Int(clone, "CODIGOEMPRESA"), Int(clone, "CODIGOFUNCCONTR")};
    if (k.first == c.FCodigoEmpresa && Texto(clone, "INSCRFEDERAL") == cpf &&
        Int(clone, "TIPOVINCULO") == 1 && std::find(r.begin(), r.end(), k) == r.end())
      r.push_back(k);
  }
  return r;
}

// INSS withheld by the CPF's other employments in the company whose IRRF
// bases of the month procedure 081 adds to this one's, so that their INSS
// weighs in the deduction too: the terminations paid in the month of the
// dismissed employments (a dismissed employment's payment of the month is
// its termination) and, in a termination, the terminations of the other
// links paid in it and, of the contracts without a link row, their
// termination or calculations paid in it.
double TmoxIRRFSimplificado::INSSRescisoesMultiVinculado(const std::string& AEstrutura) {
  TCalculoContainer& c = *FContainer;
  auto& mv = c.FcurMultVinculoFunc;
  if (!Aberto(mv) || mv->IsEmpty()) return 0;
  const std::string cpf = Texto(c.FcurFuncionario, fuCpf);
  if (!container_busca::Localizar(
          *mv, {pl::Variant(c.FCodigoEmpresa), pl::Variant(cpf), pl::Variant(c.FCodigoFuncContr)}))
    return 0;
  const bool rescisao = FCodigoTipoCalculo == tncfRescisao || FCodigoTipoCalculo == tncfRescisaoCompl;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  const std::pair<int, int> proprio{c.FCodigoEmpresa, c.FCodigoFuncContr};
  const std::vector<std::pair<int, int>> vinculos = VinculosDoCpfNaEmpresa(c, cpf);
  auto& ro = c.curRescisaoEventoOutro;
  auto& co = c.FcurCalculoEventoOutro;
  // The INSS of a termination paid in the month; whether it has one.
  auto daRescisao = [&](const std::pair<int, int>& k, bool& achou) {
    double v = 0;
    if (!Aberto(ro) || ro->IsEmpty()) return v;
    Percorrer(ro, {pl::Variant(k.first), pl::Variant(k.second)}, {0, 1}, [&] {
      if (Mes(Data(ro, roDataPgtoResc)) != d0) return true;
      achou = true;
      if (Texto(ro, 2) == AEstrutura) v += Num(ro, roValor);
      return true;
    });
    return v;
  };
  double r = 0;
  // The dismissed links walked by procedure 081 (a termination's own links
  // are its contract alone).
  if (!rescisao) {
    auto clone = pl::CloneCDS(*mv, true);
    std::vector<std::pair<int, int>> demitidos;
    for (clone->First(); !clone->Eof(); clone->Next()) {
      const std::pair<int, int> k{Int(clone, "CODIGOEMPRESA"), Int(clone, "CODIGOFUNCCONTR")};
      if (k.first == c.FCodigoEmpresa && Texto(clone, "INSCRFEDERAL") == cpf && k != proprio &&
          Int(clone, "TIPOVINCULO") == 1 && !Nulo(clone, "DATADEMVINCULO") &&
          std::find(demitidos.begin(), demitidos.end(), k) == demitidos.end())
        demitidos.push_back(k);
    }
    for (const auto& k : demitidos) {
      bool achou = false;
      r += daRescisao(k, achou);
    }
    return r;
  }
  if (AEstrutura != "98.02.01" && AEstrutura != "98.02.04") return 0;
  // The CPF's other employments whose terminations are paid in the month
  // (two dismissals paid together): procedure 081 adds their bases through
  // the links, so their INSS weighs in the one deduction of the sum.
  for (const auto& k : vinculos) {
    bool achou = false;
    if (k != proprio) r += daRescisao(k, achou);
  }
  if (!Aberto(co) || co->IsEmpty()) return r;
  std::vector<std::pair<int, int>> outros;
  PercorrerTodos(co, [&] {
    const std::pair<int, int> k{Int(co, 0), Int(co, 1)};
    if (k != proprio && std::find(vinculos.begin(), vinculos.end(), k) == vinculos.end() &&
        std::find(outros.begin(), outros.end(), k) == outros.end())
      outros.push_back(k);
    return true;
  });
  for (const auto& k : outros) {
    bool achou = false;
    r += daRescisao(k, achou);
    if (achou) continue;
    Percorrer(co, {pl::Variant(k.first), pl::Variant(k.second), pl::Variant(AEstrutura)}, {0, 1, 2}, [&] {
      if (Int(co, coTipoCalc) != 6 && Mes(Data(co, coDataPgto)) == d0) r += Num(co, coValor);
      return true;
    });
  }
  return r;
}

// INSS withheld in the competence by the CPF's earlier orders, read again
// so that the employments calculated earlier in this run are seen.
double TmoxIRRFSimplificado::INSSMultiVinculado(const std::string& AEstrutura) {
  TCalculoContainer& c = *FContainer;
  if (!c.FTemMultiploVinculo || !Aberto(c.FcurMultVinculoFunc) || c.FcurMultVinculoFunc->IsEmpty()) return 0;
  auto& mv = c.FcurMultVinculoFunc;
  const std::string cpf = Texto(c.FcurFuncionario, 47);
  if (!container_busca::Localizar(mv, {pl::Variant(c.FCodigoEmpresa), pl::Variant(cpf), pl::Variant(c.FCodigoFuncContr)}))
    return 0;
  if (Int(mv, "TIPOVINCULO") != 1 || !Aberto(c.FcurMultVinculoINSSFolhaNormal)) return 0;
  auto& fn = *c.FcurMultVinculoINSSFolhaNormal;
  if (pl::AbertoPorExecutarSQL(fn)) pl::RefreshSQL(fn);
  if (Int(mv, "CODIGOEMPRESA") != c.FCodigoEmpresa || Texto(mv, "INSCRFEDERAL") != cpf) return 0;
  const int ordem = Int(mv, "ORDEMCALCULO");
  double r = 0;
  for (fn.First(); !fn.Eof(); fn.Next()) {
    const pl::TField* f = fn.FindField("INSCRFEDERAL");
    if (f == nullptr || f->AsString() != cpf) continue;
    const pl::TField* o = fn.FindField("ORDEMCALCULO");
    const pl::TField* e = fn.FindField("CODIGOESTRUT");
    const pl::TField* v = fn.FindField("VALOREVENTO");
    if (o && e && v && !v->IsNull() && pl::VarToIntDef(o->AsVariant(), 0) < ordem && e->AsString() == AEstrutura)
      r += v->AsFloat();
  }
  return r;
}

// INSS withheld in the payment month by the employee's other contracts in
// the system (kind 1, without a multiple-employment row), walked as
// procedure 081 walks them when it adds their IRRF bases to this one: the
// tax of one paying source is on the sum of its payments, so its deduction
// is weighed once, with the INSS of the sum.
double TmoxIRRFSimplificado::INSSOutrosContratos(const std::string& AEstrutura) {
  TCalculoContainer& c = *FContainer;
  if (FCodigoTipoCalculo == tncfFerias || FCodigoTipoCalculo == tncfFeriasColet) return 0;
  auto& mv = c.FcurMultVinculoFunc;
  if (Aberto(mv) && !mv->IsEmpty() &&
      container_busca::Localizar(*mv,
                                 {pl::Variant(c.FCodigoEmpresa), pl::Variant(Texto(c.FcurFuncionario, fuCpf)),
                                  pl::Variant(c.FCodigoFuncContr)}))
    return 0;
  const bool rescisao = FCodigoTipoCalculo == tncfRescisao || FCodigoTipoCalculo == tncfRescisaoCompl ||
                        c.RecalculoImpostosRescisao();
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  const int ordem = Int(c.FcurFuncionario, fuOrdemCalculo);
  auto& oc = c.FcurFuncOutroContr;
  double r = 0;
  PercorrerPorNome(oc, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                     if (ordem_outros_contratos::CalculadoDepois(
                             *oc, ordem, ordem_outros_contratos::CalculoSozinho(FCodigoTipoCalculo)))
                       return false;
                     if (Int(oc, "TIPOOUTRO") != 1) return true;
                     const pl::Variant empresa = pl::Variant(Int(oc, "CODIGOEMPRESAOUTRO"));
                     const pl::Variant contrato = pl::Variant(Int(oc, "CODIGOFUNCCONTROUTRO"));
                     // A termination of the other contract paid in the month
                     // stands for its normal calculations, as for its base;
                     // a dismissed contract's payment is its termination.
                     bool achou = false;
                     if (rescisao || !Nulo(oc, "DATADEM")) {
                       auto& ro = c.curRescisaoEventoOutro;
                       for (const char* s : {"98.03.01", "99.02.01.03.013"})
                         Percorrer(ro, {empresa, contrato, pl::Variant(s)}, {0, 1, 2}, [&] {
                           if (Mes(Data(ro, roDataPgtoResc)) == d0) achou = true;
                           return !achou;
                         });
                       if (achou)
                         Percorrer(ro, {empresa, contrato, pl::Variant(AEstrutura)}, {0, 1, 2}, [&] {
                           if (Mes(Data(ro, roDataPgtoResc)) == d0) r += Num(ro, roValor);
                           return true;
                         });
                     }
                     if (!achou && Nulo(oc, "DATADEM")) {
                       auto& co = c.FcurCalculoEventoOutro;
                       Percorrer(co, {empresa, contrato, pl::Variant(AEstrutura)}, {0, 1, 2}, [&] {
                         if (Int(co, coTipoCalc) != 6 && Mes(Data(co, coDataPgto)) == d0)
                           r += Num(co, coValor);
                         return true;
                       });
                     }
                     return true;
                   });
  return r;
}

// Vacation INSS of the receipts of the person's other contracts (kind 1) and
// of the CPF's other employments in the company paid in the month up to this
// receipt's date: procedure 081 adds their IRRF bases to this receipt's, so
// the deduction is weighed once, with the INSS of the sum (Lei 9.250/1995
// art. 4: the simplified discount replaces the legal deductions).
double TmoxIRRFSimplificado::INSSFeriasOutros() {
  TCalculoContainer& c = *FContainer;
  auto& fe = c.FcurFeriasEventoOutro;
  if (!Aberto(fe) || fe->IsEmpty()) return 0;
  const std::string cpf = Texto(c.FcurFuncionario, fuCpf);
  auto& mv = c.FcurMultVinculoFunc;
  const bool multiplo = Aberto(mv) && !mv->IsEmpty() &&
                        container_busca::Localizar(*mv, {pl::Variant(c.FCodigoEmpresa), pl::Variant(cpf),
                                                         pl::Variant(c.FCodigoFuncContr)});
  std::vector<std::pair<int, int>> outros;
  if (!multiplo) {
    const int ordem = Int(c.FcurFuncionario, fuOrdemCalculo);
    auto& oc = c.FcurFuncOutroContr;
    PercorrerPorNome(oc, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                     {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                       if (ordem_outros_contratos::CalculadoDepois(
                               *oc, ordem, ordem_outros_contratos::CalculoSozinho(FCodigoTipoCalculo)))
                         return false;
                       if (Int(oc, "TIPOOUTRO") == 1)
                         outros.emplace_back(Int(oc, "CODIGOEMPRESAOUTRO"), Int(oc, "CODIGOFUNCCONTROUTRO"));
                       return true;
                     });
  }
  const pl::TDateTime d0 = Mes(FDataPgto);
  double r = 0;
  PercorrerTodos(fe, [&] {
    const std::pair<int, int> k{Int(fe, 0), Int(fe, 1)};
    const bool somado =
        multiplo ? Int(fe, 7) >= 0 : std::find(outros.begin(), outros.end(), k) != outros.end();
    const pl::TDateTime pgto = Data(fe, 6);
    if (somado && Texto(fe, 2) == "98.02.03" && Dia(pgto) <= Dia(FDataPgto) && Mes(pgto) == d0)
      r += Num(fe, 4);
    return true;
  });
  return r;
}

// A complementary termination recalculates the INSS of the dismissal's
// competence whole; what the termination and the earlier complements paid in
// another month withheld of it was deducted in their own month (Lei
// 9.250/1995 art. 4 V: the tax is monthly, by cash basis), and is not this
// month's deduction.
double TmoxIRRFSimplificado::INSSDaRescisaoPagaEmOutroMes(const std::string& s) {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfRescisaoCompl) return 0;
  auto& ev = c.curRescisaoEvento;
  double r = 0;
  Percorrer(ev, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
    if (Int(ev, reComplementar) < c.FRescisaoComplementar && Texto(ev, reEstrut) == s &&
        !MesmoMes(Data(ev, reDataPgtoResc), c.FDataPgto))
      r += Num(ev, reValor);
    return true;
  });
  return r;
}

double TmoxIRRFSimplificado::SomaValorINSS() {
  TCalculoContainer& c = *FContainer;
  if (!Aberto(c.FCloneCurEventoEstrut)) return 0;
  const std::string& e = FEstruturaEvento;
  const int t = FCodigoTipoCalculo;
  if (e == "98.06.01")
    return Mensal("98.02.01") - INSSDaRescisaoPagaEmOutroMes("98.02.01") + Mensal("98.02.07") +
           INSSIntermitenteAnterior("98.02.01") + INSSMultiVinculado("98.02.01") +
           INSSRescisoesMultiVinculado("98.02.01") + INSSOutrosContratos("98.02.01");
  if (e == "98.06.02") {
    // The other contracts' and the CPF's earlier employments' 13th INSS of the
    // month weighs with this one's, as their 13th IRRF bases add to its base
    // (Lei 7.713/1988 art. 7 par. 1).
    if (Um(t, {7, 21, 22, 23, 40, 41, 42, 60, 61}))
      return Anual("98.02.04") + Anual("98.02.08") + INSSIntermitenteAnterior("98.02.04") +
             INSSMultiVinculado("98.02.04") + INSSRescisoesMultiVinculado("98.02.04") +
             INSSOutrosContratos("98.02.04");
    return Dezembro13SemDevolucao() ? Mensal("98.02.04") : 0;
  }
  if (e == "98.06.03") {
    if (!Um(t, {50, 52})) return 0;
    return ValorCalculado("98.02.03") + ReciboFeriasAnterior("98.02.03") + INSSFeriasOutros() +
           ReciboFeriasAnteriorPrevPrivada("97.10.02") + ReciboFeriasAnteriorPrevPrivada("97.10.22");
  }
  if (e == "98.03.03") return Um(t, {50, 52}) ? ValorCalculado("98.02.03") : Mensal("98.02.04");
  return 0;
}

// ---- Private pension --------------------------------------------------------

bool TmoxIRRFSimplificado::ValidaEstruturasPrevidencia(const std::string& s) {
  const char* flag = nullptr;
  if (FEstruturaEvento == "98.06.01" && Um(s, {"97.10.01", "97.10.05", "97.10.06", "97.10.08", "97.10.10",
                                               "97.10.11", "97.10.15", "97.10.16", "97.10.20", "97.10.21"}))
    flag = "IRRFMENSAL";
  else if (FEstruturaEvento == "98.06.02" && Um(s, {"97.10.03", "97.10.04", "97.10.08", "97.10.09",
                                                    "97.10.13", "97.10.14", "97.10.18", "97.10.19"}))
    flag = "IRRF13";
  else if (FEstruturaEvento == "98.06.03" &&
           Um(s, {"97.10.02", "97.10.07", "97.10.12", "97.10.17", "97.10.22"}))
    flag = "IRRFFERIAS";
  if (flag == nullptr) return false;
  const auto& ds = FContainer->FCloneCurEvento;
  const auto col = Colunas(ds, {"CODIGOESTRUT", flag});
  if (col[0] < 0 || col[1] < 0) return false;
  bool marcado = false;
  PercorrerTodos(ds, [&] {
    if (ds->Fields(col[0])->AsString() != s) return true;
    marcado = ds->Fields(col[1])->AsInteger() == -1;
    return false;
  });
  return marcado;
}

// The first qualifying private-pension event of the range with a value.
double TmoxIRRFSimplificado::Previdencia(const char* ADe, const char* AAte) {
  auto& ds = FContainer->FCloneCurEventoEstrut;
  const auto col = Colunas(ds, {"CODIGOESTRUT", "CODIGOEVENTO"});
  if (col[0] < 0 || col[1] < 0) return 0;
  std::vector<std::pair<std::string, int>> eventos;
  PercorrerTodos(ds, [&] {
    const std::string e = ds->Fields(col[0])->AsString();
    if (e >= ADe && e <= AAte) eventos.emplace_back(e, ds->Fields(col[1])->AsInteger());
    return true;
  });
  std::stable_sort(eventos.begin(), eventos.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [estrut, codigo] : eventos) {
    TDadosEvento* e = nullptr;
    if (!FContainer->GetEvento(codigo, e)) continue;
    if (ValidaEstruturasPrevidencia(estrut) && e->Valor > 0) return e->Valor;
  }
  return 0;
}

double TmoxIRRFSimplificado::PegarValorPrevidenciaPrivada() {
  const std::string& e = FEstruturaEvento;
  const int t = FCodigoTipoCalculo;
  if (e == "98.06.01")
    return Um(t, {1, 7, 40, 60}) ? Previdencia("97.10.01", "97.10.21") + Mensal("97.10.23") +
                                       Mensal("97.10.26") + Mensal("97.10.29")
                                 : 0;
  if (e == "98.06.02") {
    if (Um(t, {21, 22, 23, 40, 60}))
      return Previdencia("97.10.03", "97.10.19") + Mensal("97.10.24") + Mensal("97.10.27") +
             Mensal("97.10.30");
    if (!Dezembro13SemDevolucao()) return 0;
    double r = 0;
    for (const char* s : {"97.10.03", "97.10.04", "97.10.08", "97.10.09", "97.10.13", "97.10.14", "97.10.18",
                          "97.10.19", "97.10.24", "97.10.27", "97.10.30"})
      r += Mensal(s);
    return r;
  }
  if (e == "98.06.03")
    return Um(t, {50, 52, 60}) ? Previdencia("97.10.02", "97.10.22") + Mensal("97.10.25") +
                                     Mensal("97.10.28") + Mensal("97.10.31")
                               : 0;
  return 0;
}

// ---- Questions ----------------------------------------------------------------

double TmoxIRRFSimplificado::BuscarValorIRRFDescontoSimplificado() {
  TCalculoContainer& c = *FContainer;
  if (SomaValorPensao() + SomaValorPensaoPagamentoDentroDoMesAdiantamento() > 0) return 0;
  if (DataInicioIRRFSimplificadoInvalida()) return 0;
  if (!ValidarTipoCalcPermiteIRRF()) return 0;
  if (EstruturasQueNaoPodeCalcular()) return 0;
  if (EhCalculoDezembroNormal() && !ExisteValorParaEstruturaCalculadaNaCompet("04.03.01.01") &&
      FEstruturaEvento == "98.06.02")
    return 0;
  if (c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 6) return 0;
  const double maximo = Num(c.curTabelaIRRF, tiDeducaoSimplificada);
  const double dependentes = FValorDeducaoDependente * FQuantidadeDependente;
  const double inss = SomaValorINSS();
  const double previdencia = PegarValorPrevidenciaPrivada();
  const double r = CalcularValorIRRFDescontoSimplificado(dependentes + inss + previdencia, maximo);
  AddMemCalc(inss, dependentes, maximo, r);
  return r;
}

double TmoxIRRFSimplificado::VerificaRegraIRRFDescontoSimplificado() {
  std::string s;
  if (FEstruturaEvento == "98.03.01")
    s = "98.06.01";
  else if (FEstruturaEvento == "98.03.02")
    s = "98.06.03";
  else if (FEstruturaEvento == "98.03.03")
    s = "98.06.02";
  else
    return 0;
  const std::vector<int>& eventos = EventosDaEstrutura(*FContainer, s);
  TDadosEvento* e = nullptr;
  return !eventos.empty() && FContainer->GetEvento(eventos.front(), e) ? e->Valor : 0;
}

void TmoxIRRFSimplificado::AddMemCalc(double AINSS, double ADependentes, double AMaximo, double AResultado) {
  if (!FContainer->FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (AResultado > 0) {
    m.AddMemCalc(0, "Formula (BC Dedução Simplificada - Dedução IRRF) > 0.00", 0, 0, m.IdBase, 1, 1, 1);
    const int valores = m.AddMemCalc(0, "Valores: ", 0, 0, m.IdBase, 1, 1, 1);
    m.AddMemCalc(0,
                 "BC Dedução Simplificada Tabela IRRF, Compet: " +
                     pl::FormatDateTime("dd/mm/yyyy", FContainer->FCompet),
                 AMaximo, 1, valores, 1, 1, 1);
    m.AddMemCalc(0, "INSS: ", AINSS, 2, valores, 1, 1, 1);
    m.AddMemCalc(0, "Dependentes: ", ADependentes, 2, valores, 1, 1, 1);
  } else {
    m.AddMemCalc(0, "Dedução Simplificada é menor que deduções - Aplicado deduções", 0, 0, m.IdBase, 1, 1, 1);
  }
}
