// Procedure 080: INSS of a person (one CPF) with several employments. The
// employments are calculated in their calculation order; each one stores its
// base and value in the run-wide holder, and a later one places its base on
// top of the bases of the earlier orders, so it takes the upper bands and
// only what still fits under the contribution ceiling.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/procedures/nmoxOProced080.h"

using namespace container_linhas;

namespace {
constexpr int kFuncCategESocial = 46;  // employee: eSocial category
constexpr int kFuncCpf = 47;           // employee: CPF
constexpr double kValorTeto = 9999999999.99;

using campos_cursor::Campo;
using campos_cursor::CampoData;
using campos_cursor::CampoInt;
using campos_cursor::CampoTexto;
bool EmRescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}
bool EntreContribInd(int categoria) { return categoria >= 700 && categoria <= 800; }
double Corta(double v) { return pl::TruncateValor(v, 2); }
double Arredonda(double v) { return pl::RoundValorTruncate(v, 2); }

// The cursor's index leads with the CPF column: the rows of one CPF are
// found by key instead of by walking the whole cursor.
bool IndicePorCpf(const pl::TnClientDataSet& ds) {
  const std::string& indice = ds.GetIndexFieldNames();
  return pl::UpperCase(indice.substr(0, indice.find(';'))) == "INSCRFEDERAL";
}
// Positions `ds` on the first row of `cpf` (on its first row when it has no
// index by CPF); false when the CPF has no row.
bool PrimeiraLinhaDoCpf(pl::TnClientDataSet& ds, const std::string& cpf, bool porCpf) {
  if (!porCpf) {
    ds.First();
    return !ds.Eof();
  }
  return container_busca::Localizar(ds, {pl::Variant(cpf)});
}

// One employment of the CPF in the multiple-employment cursor.
struct TVinculo {
  int Empresa = 0, Contrato = 0, Ordem = 0, Categoria = 0, TipoVinculo = 0;
  pl::TDateTime DataDem = 0;
};
}  // namespace

// ---- The employee and the stored employments ----------------------------------

std::string TmoxOProced080::CpfFuncionario() { return Texto(Container->FcurFuncionario, kFuncCpf); }

int TmoxOProced080::CategoriaFuncionario() { return Int(Container->FcurFuncionario, kFuncCategESocial); }

int TmoxOProced080::OrdemFuncionario() { return Container->PegarOrdemCalcMultiploVinculoFuncionario(); }

double TmoxOProced080::TetoINSS() { return GetFaixaINSSValorTetoMaxLimitada(kValorTeto); }

// The employments of the CPF up to the employee's own order, in calculation
// order, read from a clone so the cursor keeps its row.
static std::vector<TVinculo> VinculosDoCpf(TCalculoContainer& c, const std::string& cpf, int ateOrdem) {
  std::vector<TVinculo> r;
  std::unique_ptr<pl::TnClientDataSet> proprio;
  pl::TnClientDataSet* ds = c.FClonecurMultVinculoFunc.get();
  if (ds == nullptr || !ds->Active()) {
    if (!container_busca::Aberto(c.FcurMultVinculoFunc)) return r;
    proprio = pl::CloneCDS(*c.FcurMultVinculoFunc, true);
    ds = proprio.get();
  }
  const bool porCpf = IndicePorCpf(*ds);
  if (!PrimeiraLinhaDoCpf(*ds, cpf, porCpf)) return r;
  for (; !ds->Eof(); ds->Next()) {
    if (CampoTexto(*ds, "INSCRFEDERAL") != cpf) {
      if (porCpf) break;
      continue;
    }
    TVinculo v{CampoInt(*ds, "CODIGOEMPRESA"), CampoInt(*ds, "CODIGOFUNCCONTR"), CampoInt(*ds, "ORDEMCALCULO"),
               CampoInt(*ds, "CATEGESOCIAL"),  CampoInt(*ds, "TIPOVINCULO"),    CampoData(*ds, "DATADEM")};
    if (v.Ordem < 0 || v.Ordem > ateOrdem) continue;
    // The cursor may hold a link twice, reached by two of the run's rows (a
    // terminated contract's among them): one employment, counted once.
    if (std::any_of(r.begin(), r.end(),
                    [&](const TVinculo& x) { return x.Empresa == v.Empresa && x.Contrato == v.Contrato; }))
      continue;
    r.push_back(v);
  }
  std::stable_sort(r.begin(), r.end(), [](const TVinculo& a, const TVinculo& b) { return a.Ordem < b.Ordem; });
  return r;
}

// The stored employments of the structure and CPF with order `ordem`, by
// company and contract.
static std::vector<TnBaseINSSMultiVinculadoOrdemCalculo> Registros(const std::string& estrut,
                                                                    const std::string& cpf, int ordem) {
  std::vector<TnBaseINSSMultiVinculadoOrdemCalculo> r;
  for (const auto* e : CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo.DoCpf(cpf)) {
    const TnBaseINSSMultiVinculadoOrdemCalculo& b = e->second;
    if (b.Estrutura == estrut && b.Cpf == cpf && b.OrdemCalculo == ordem) r.push_back(b);
  }
  std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
    return a.CodigoEmpresa != b.CodigoEmpresa ? a.CodigoEmpresa < b.CodigoEmpresa : a.CodigoFuncContr < b.CodigoFuncContr;
  });
  return r;
}

TnBaseINSSMultiVinculadoOrdemCalculo TmoxOProced080::GetFuncOrdemCalculoBase() {
  TCalculoContainer& c = *Container;
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo;
  auto it = lista.find(c.ChaveMultiploVinculoBasesCalculadas(GetEstruturaEvento(), CpfFuncionario(),
                                                             OrdemFuncionario(), c.FCodigoEmpresa, c.FCodigoFuncContr));
  return it == lista.end() ? TnBaseINSSMultiVinculadoOrdemCalculo{} : it->second;
}

void TmoxOProced080::SetFuncOrdemCalculoBase(const TnBaseINSSMultiVinculadoOrdemCalculo& ABase) {
  TCalculoContainer& c = *Container;
  CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo[c.ChaveMultiploVinculoBasesCalculadas(
      GetEstruturaEvento(), CpfFuncionario(), OrdemFuncionario(), c.FCodigoEmpresa, c.FCodigoFuncContr)] = ABase;
}

// ---- Band state of the CPF ------------------------------------------------------

void TmoxOProced080::PrepararBaseInssMultiVinculadoOrdemCalculo(const TnFaixaINSSMultVinc& S, double ABaseTotal) {
  TCalculoContainer& c = *Container;
  TnBaseINSSMultiVinculadoOrdemCalculo r;
  r.Estrutura = GetEstruturaEvento();
  r.Cpf = CpfFuncionario();
  r.OrdemCalculo = OrdemFuncionario();
  r.CodigoEmpresa = c.FCodigoEmpresa;
  r.CodigoFuncContr = c.FCodigoFuncContr;
  r.Aliquota = GetResultadoReferencia();
  r.ValorDeduzir = S.Deduzir;
  const int categoria = CategoriaFuncionario();
  if (EntreContribInd(categoria))
    r.BaseCalculoContrInd = GetResultadoBase();
  else
    r.BaseCalculoOrdemCalculo = GetResultadoBase();
  r.BaseTotalCPF = ABaseTotal;
  r.UltrapassouTeto = S.UltrapassouTeto;
  r.ValorTetoMax = S.ValorTetoMax;
  r.ValorInssTetoMax = Corta(GetResultadoReferencia() * S.ValorTetoMax / 100 - S.Deduzir);
  r.CategeSocial = categoria;
  SetFuncOrdemCalculoBase(r);
}

void TmoxOProced080::AjustarValoresFaixaINSSQuandoForaTovarisUltrapassaValorTetoMax(TnFaixaINSSMultVinc& S) {
  TCalculoContainer& c = *Container;
  S.UltrapassouTeto = true;
  S.BaseCalculo = 0;
  S.BaseCalculoContrInd = 0;
  TnBaseINSSMultiVinculadoOrdemCalculo r;
  r.Estrutura = GetEstruturaEvento();
  r.Cpf = CpfFuncionario();
  r.OrdemCalculo = OrdemFuncionario();
  r.CodigoEmpresa = c.FCodigoEmpresa;
  r.CodigoFuncContr = c.FCodigoFuncContr;
  r.UltrapassouTeto = true;
  r.ValorTetoMax = S.ValorTetoMax;
  r.CategeSocial = CategoriaFuncionario();
  SetFuncOrdemCalculoBase(r);
}

void TmoxOProced080::PrepararBaseCalculoMultiVinculado(TnFaixaINSSMultVinc& S, double& ABase) {
  if (EmRescisao(*Container))
    S.BaseTotal = S.BaseTotal + GetResultadoBase() + (S.BaseTotal > 0 ? 0 : S.BaseCalculo);
  else if (S.BaseCalculo != 0)
    S.BaseTotal = S.BaseCalculo;
  else
    S.BaseTotal = S.BaseTotal + GetResultadoBase() + GetBaseCalculoINSSRescisao();
  if (Container->CalcularINSSFaixaProgressiva() && !S.UltrapassouTeto)
    S.UltrapassouTeto = Arredonda(S.BaseTotal + GetBaseForaTovaris(false).ValorTotal()) > S.ValorTetoMax;
  ABase = S.BaseTotal + GetBaseForaTovarisParaAliq();
}

void TmoxOProced080::SetReferenciaAliquotaInssMultiVinculado() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia) return;
  LerRescisoesDosVinculosAnteriores();
  const std::string chave = c.ChaveMultiploVinculo(CpfFuncionario(), GetEstruturaEvento());
  auto& lista = CalculoMultiploVinculo().FListaFaixaINSSMultVinc;
  TnFaixaINSSMultVinc S;
  if (auto it = lista.find(chave); it != lista.end()) S = it->second;
  const double fora = GetBaseForaTovaris(false).ValorTotal();
  S.ValorTetoMax = TetoINSS();
  const bool mem = c.FUtilMemCalc;
  if (fora >= S.ValorTetoMax) {
    AjustarValoresFaixaINSSQuandoForaTovarisUltrapassaValorTetoMax(S);
  } else if (!S.UltrapassouTeto) {
    double base = 0;
    PrepararBaseCalculoMultiVinculado(S, base);
    CalcularFaixaEAliquotaINSS(base, 0, 0);
    S.Aliquota = PegarAliquotaINSS();
    SetResultadoReferencia(S.Aliquota);
    if (mem) {
      SetFormulaRefer("Campo Faixa INSS (Alíquota)");
      SetCalculoRefer(pl::FloatToStr(S.Aliquota));
      MCValorDeduzir(S.Deduzir, 0);
    }
    PrepararBaseInssMultiVinculadoOrdemCalculo(S, base);
  } else if (S.BaseCalculo > 0) {
    SetResultadoReferencia(S.Aliquota);
    S.BaseCalculo = S.BaseCalculo - GetResultadoBase();
    c.FIndicadorINSS = 3;
    if (mem) {
      SetFormulaRefer("Campo Faixa INSS (Alíquota) Teto Máximo");
      SetCalculoRefer(pl::FloatToStr(S.Aliquota));
      MCValorMaximoOutrosContrs(S.ValorTetoMax, 0);
      MCValorDeduzir(S.Deduzir, 0);
      SetFormulaBase("Funcionário Multiplo Vinculo, Base INSS Aplicado até o Teto");
      SetCalculoBase(pl::FloatToStr(GetResultadoBase()));
    }
  } else {
    c.FIndicadorINSS = 3;
    if (mem) {
      SetFormulaRefer("Campo Faixa INSS (Alíquota)");
      SetCalculoRefer(pl::FloatToStr(S.Aliquota));
      SetFormulaBase("");
      SetCalculoBase("");
      MCValorDeduzir(S.Deduzir, 0);
      MCValorMaximoOutrosContrs(S.ValorTetoMax, 0);
    }
  }
  lista[chave] = S;
}

// ---- Accumulated bases ------------------------------------------------------------

TValorINSS TmoxOProced080::GetValoresBasesAcumuladasAteOrdemCalculo() {
  TCalculoContainer& c = *Container;
  TValorINSS A;
  const double rescisao = GetBaseINSSRescisaoParaAliq();
  const TValorINSS fora = GetBaseForaTovaris(true);
  const std::string cpf = CpfFuncionario(), estrut = GetEstruturaEvento();
  const int ordem = OrdemFuncionario();
  for (const TVinculo& v : VinculosDoCpf(c, cpf, ordem)) {
    if (v.Ordem >= ordem) continue;
    for (const auto& r : Registros(estrut, cpf, v.Ordem)) {
      if (EntreContribInd(r.CategeSocial))
        A.ValorContrInd += r.BaseCalculoContrInd;
      else
        A.ValorContr += r.BaseCalculoOrdemCalculo;
    }
  }
  const TValorINSS normal = GetBaseINSSNormalAcumuladasAteOrdemCalculo();
  const int tipo = c.FCodigoTipoCalc;
  const bool compl57 = tipo == 5 || tipo == 7;
  if (c.CalcularINSSFaixaProgressiva() && compl57) {
    A.ValorContrInd += rescisao + normal.ValorContrInd + fora.ValorContrInd;
    A.ValorContr += rescisao + normal.ValorContr + fora.ValorContr;
  } else if (!EntreContribInd(CategoriaFuncionario())) {
    A.ValorContr += rescisao + normal.ValorContr + (compl57 ? fora.ValorTotal() : fora.ValorContr);
  } else {
    A.ValorContrInd += rescisao + normal.ValorContrInd + (compl57 ? fora.ValorTotal() : fora.ValorContrInd);
  }
  return A;
}

TValorINSS TmoxOProced080::GetValoresBasesAcumuladasAtePresenteOrdemCalculo() {
  TCalculoContainer& c = *Container;
  TValorINSS P;
  FBaseCorrigida = 0;
  double folga = 0;
  const double rescisao = GetBaseINSSRescisaoParaAliq();
  const double normal = EmRescisao(*Container) ? GetBaseINSSNormalParaCalcComplementar().ValorTotal() : 0;
  const std::string cpf = CpfFuncionario(), estrut = GetEstruturaEvento();
  const int ordem = OrdemFuncionario();
  const bool contribInd = EntreContribInd(CategoriaFuncionario());
  const bool progressiva = c.CalcularINSSFaixaProgressiva();
  const int tipo = c.FCodigoTipoCalc;
  const bool e13 = estrut.rfind("98.02.04", 0) == 0;
  const TValorINSS foraAnt = GetBaseForaTovaris(false);
  const double fora = foraAnt.ValorTotal();
  auto lado = [](TValorINSS& v, int categoria) -> double& {
    return EntreContribInd(categoria) ? v.ValorContrInd : v.ValorContr;
  };
  auto base = [](const TnBaseINSSMultiVinculadoOrdemCalculo& r) {
    return EntreContribInd(r.CategeSocial) ? r.BaseCalculoContrInd : r.BaseCalculoOrdemCalculo;
  };
  bool primeira = true, fim = false;
  for (const TVinculo& v : VinculosDoCpf(c, cpf, ordem)) {
    for (const auto& r : Registros(estrut, cpf, v.Ordem)) {
      const bool propria = v.Ordem == ordem;
      if (c.FUtilMemCalc && v.Ordem < ordem && r.BaseCalculoContrInd + r.BaseCalculoOrdemCalculo > 0)
        MCPerCalcOutroContrBs(r.BaseCalculoContrInd + r.BaseCalculoOrdemCalculo);
      if (fora >= r.ValorTetoMax) {
        FIndMvt.ForaTovarisUltrapassouTetoInss = true;
        P.Limpar();
        fim = true;
        break;
      }
      double& x = lado(P, r.CategeSocial);
      x += base(r);
      const double antes = rescisao + normal + fora;
      if (primeira && antes <= 0 && propria) {
        primeira = false;
        if (r.ValorTetoMax <= antes + P.ValorTotal()) {
          FBaseCorrigida = r.ValorTetoMax - (antes + x - base(r));
          x = r.ValorTetoMax;
          FIndMvt.UltrapassadoTetoInssPrimeiraOrdem = true;
          fim = true;
          break;
        }
        FIndMvt.NaoUltrapassouBaseTetoInss = true;
        continue;
      }
      primeira = false;
      if (antes + P.ValorTotal() < r.ValorTetoMax) {
        const double v2 = Corta(rescisao + fora + P.ValorTotal());
        const double teto = r.ValorTetoMax;
        if (v2 <= teto) {
          const bool igual = v2 == teto;
          if ((tipo == 1 || tipo == 6) && e13) {
            if (c.FIndicadorINSS == 3)
              FIndMvt.ForaTovarisUltrapassouTetoInss = true;
            else if (c.FIndicadorINSS == 2)
              FIndMvt.UltrapassouBaseTetoInssNestaOrdem = igual;
            else
              FIndMvt.NaoUltrapassouBaseTetoInss = !igual;
          } else {
            FIndMvt.NaoUltrapassouBaseTetoInss = !igual;
          }
          if (e13 && FBaseCorrigida == 0) FBaseCorrigida = P.ValorContr;
        } else {
          FIndMvt.NaoUltrapassouBaseTetoInss = false;
        }
        continue;
      }
      // The ceiling is reached by this record.
      const double excesso = antes + P.ValorTotal() - r.ValorTetoMax;
      if (!contribInd) {
        if (antes <= r.ValorTetoMax) {
          folga = Arredonda(excesso - r.BaseCalculoContrInd);
          FBaseCorrigida = Arredonda(GetResultadoBase() - folga);
          P.ValorContr = progressiva ? FBaseCorrigida : r.ValorTetoMax;
        }
      } else {
        folga = FBaseCorrigida = Arredonda(r.BaseCalculoContrInd - excesso);
        P.ValorContrInd = FBaseCorrigida;
      }
      if (folga >= 0 && (propria || !contribInd)) {
        FIndMvt.UltrapassouBaseTetoInssNestaOrdem = true;
        FIndMvt.NaoUltrapassouBaseTetoInss = false;
      } else {
        FIndMvt.UltrapassouBaseTetoInssNestaOrdem = false;
        FIndMvt.LimiteBaseTetoInssJaDescontado = true;
      }
      fim = true;
      break;
    }
    if (fim) break;
  }
  if (contribInd)
    P.ValorContrInd += rescisao + foraAnt.ValorContrInd;
  else
    P.ValorContr += rescisao + foraAnt.ValorContr;
  return P;
}

TValorINSS TmoxOProced080::GetValorBasesAcumuladasAtePresenteOrdemCalculoEmpresa() {
  TCalculoContainer& c = *Container;
  TValorINSS E, anterior;
  const bool contribInd = EntreContribInd(CategoriaFuncionario());
  double& x = contribInd ? E.ValorContrInd : E.ValorContr;
  const double rescisao = GetBaseINSSRescisaoParaAliq();
  const double normal = EmRescisao(*Container) && c.CalcularINSSFaixaProgressiva()
                            ? GetBaseINSSNormalParaCalcComplementar().ValorTotal()
                            : 0;
  if (FIndMvt.UltrapassouBaseTetoInssNestaOrdem || (FIndMvt.UltrapassadoTetoInssPrimeiraOrdem && FBaseCorrigida > 0)) {
    x = FBaseCorrigida;
    return E;
  }
  const std::string cpf = CpfFuncionario(), estrut = GetEstruturaEvento();
  const int ordem = OrdemFuncionario();
  bool primeira = true;
  for (const TVinculo& v : VinculosDoCpf(c, cpf, ordem)) {
    for (const auto& r : Registros(estrut, cpf, v.Ordem)) {
      if (r.OrdemCalculo < ordem && r.CodigoEmpresa == c.FCodigoEmpresa &&
          CategeSocialEhContribInd(r.CategeSocial) == CategeSocialEhContribInd(v.Categoria)) {
        anterior.ValorContrInd += r.BaseCalculoContrInd;
        anterior.ValorContr += r.BaseCalculoOrdemCalculo;
        continue;
      }
      if (r.CodigoEmpresa != c.FCodigoEmpresa) continue;
      const bool primeiraLinha = primeira;
      primeira = false;
      const double fora = GetBaseForaTovaris(false).ValorTotal();
      x += contribInd ? r.BaseCalculoContrInd : r.BaseCalculoOrdemCalculo;
      if (rescisao + normal + fora + E.ValorTotal() + anterior.ValorTotal() >= r.ValorTetoMax) {
        x = r.ValorTetoMax - fora;
        if (!contribInd) {
          x -= normal;
          if (!(primeiraLinha && v.Ordem == ordem)) x -= rescisao;
        }
        return E;
      }
    }
  }
  return E;
}

TValorINSS TmoxOProced080::GetValoresBaseAcumuldadaComplementar() {
  TCalculoContainer& c = *Container;
  TValorINSS CB;
  const int tipo = c.FCodigoTipoCalc;
  if (!(tipo == 5 || tipo == 7 || tipo == tncfRescisaoCompl) || !container_busca::Aberto(c.FcurMultVinculoINSSFolhaNormal))
    return CB;
  auto& ds = *c.FcurMultVinculoINSSFolhaNormal;
  const std::string cpf = CpfFuncionario(), estrut = GetEstruturaEvento();
  const int ordem = OrdemFuncionario();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (CampoTexto(ds, "INSCRFEDERAL") != cpf || CampoTexto(ds, "CODIGOESTRUT") != estrut) continue;
    if (!(Campo(ds, "VALOREVENTO") > 0) || CampoInt(ds, "ORDEMCALCULO") != ordem) continue;
    (CategeSocialEhContribInd(CampoInt(ds, "CATEGESOCIAL")) ? CB.ValorContrInd : CB.ValorContr) +=
        Campo(ds, "BASEEVENTO");
  }
  return CB;
}

// ---- INSS already paid ------------------------------------------------------------

double TmoxOProced080::GetValorInssPagagosMultiVinculadosTodasEmpresas() {
  double r = GetValoresINSSPagosRescisaoMesmaEmpresa() + GetValoresINSSPagosDecimoTerceiroSalIntegral();
  const std::string cpf = CpfFuncionario(), estrut = GetEstruturaEvento();
  const int ordem = OrdemFuncionario();
  for (const auto* e : CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo.DoCpf(cpf)) {
    const TnBaseINSSMultiVinculadoOrdemCalculo& b = e->second;
    if (b.Estrutura == estrut && b.Cpf == cpf && b.OrdemCalculo <= ordem) r += b.ValorEventoOrdemCalculo;
  }
  return r;
}

double TmoxOProced080::GetValoresInssPagagosMultiVinculadosMesmaEmpresa() {
  TCalculoContainer& c = *Container;
  if (!c.CalcularINSSFaixaProgressiva())
    return GetValoresINSSPagosRescisaoMesmaEmpresa() + GetValoresINSSPagosDecimoTerceiroSalIntegral() +
           GetValoresINSSPagosFerias();
  if (c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 7) return 0;
  return GetValoresINSSPagosDecimoTerceiroSalIntegral() + GetValoresINSSPagosFerias();
}

// The values of one structure calculated in the competence for the other
// contracts of the CPF in the company.
double TmoxOProced080::ValorOutrosVinculosEmpresa(const std::string& AEstrut, bool ASemDemissao) {
  TCalculoContainer& c = *Container;
  if (!container_busca::Aberto(c.FcurMultVinculoFunc) || !container_busca::Aberto(c.FcurCalculoEventoOutro)) return 0;
  const std::string cpf = CpfFuncionario();
  std::vector<TVinculo> outros;
  {
    auto clone = pl::CloneCDS(*c.FcurMultVinculoFunc, true);
    for (clone->First(); !clone->Eof(); clone->Next()) {
      TVinculo v{CampoInt(*clone, "CODIGOEMPRESA"), CampoInt(*clone, "CODIGOFUNCCONTR"), 0, 0,
                 CampoInt(*clone, "TIPOVINCULO"), CampoData(*clone, "DATADEM")};
      if (CampoTexto(*clone, "INSCRFEDERAL") != cpf || v.Empresa != c.FCodigoEmpresa ||
          v.Contrato == c.FCodigoFuncContr || !(v.TipoVinculo == 1 || v.TipoVinculo == 3))
        continue;
      if (ASemDemissao && v.DataDem != 0) continue;
      outros.push_back(v);
    }
  }
  double r = 0;
  auto& ce = *c.FcurCalculoEventoOutro;
  for (const TVinculo& v : outros) {
    for (ce.First(); !ce.Eof(); ce.Next()) {
      if (CampoInt(ce, "CodigoEmpresa") != v.Empresa || CampoInt(ce, "CodigoFuncContr") != v.Contrato) continue;
      if (CampoTexto(ce, "CodigoEstrut").rfind(AEstrut, 0) != 0 || CampoData(ce, "Compet") != FCompet) continue;
      const double valor = Campo(ce, "ValorEvento");
      r += valor;
      if (c.FUtilMemCalc) MCPerCalcOutroContrBs(valor);
    }
  }
  return r;
}

double TmoxOProced080::PegarValorINSSDescMaiorMultVinculo() { return ValorOutrosVinculosEmpresa("96.01.01", false); }

double TmoxOProced080::PegarValorINSSIntegracaoFeriasMultVinculo() {
  return ValorOutrosVinculosEmpresa("98.02.03", true);
}

// ---- Result under multiple employment ------------------------------------------

void TmoxOProced080::SetResultadoValorMultiVinculado() {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  const bool progressiva = c.CalcularINSSFaixaProgressiva();
  const bool contribInd = EntreContribInd(CategoriaFuncionario());
  const double teto = TetoINSS();

  TValorINSS P = GetValoresBasesAcumuladasAtePresenteOrdemCalculo();
  TValorINSS E = GetValorBasesAcumuladasAtePresenteOrdemCalculoEmpresa();
  const TValorINSS fora = GetBaseForaTovaris(false);
  TValorINSS A = GetValoresBasesAcumuladasAteOrdemCalculo();
  const TValorINSS N = GetBaseINSSNormalParaCalcComplementar();
  const bool compl57 = tipo == 5 || tipo == 7;
  TValorINSS C, CB;
  if (compl57 || tipo == tncfRescisaoCompl) {
    CB = GetValoresBaseAcumuldadaComplementar();
    C.ValorContrInd = E.ValorContrInd - CB.ValorContrInd;
    C.ValorContr = Corta(E.ValorContr - CB.ValorContr);
  }
  double D = 0;
  if (compl57) {
    if (Corta(A.ValorTotal()) == Corta(teto)) {
      FIndMvt.LimiteBaseTetoInssJaDescontado = true;
    } else {
      if (N.ValorContrInd > 0) A.ValorContrInd = A.ValorContrInd - N.ValorContrInd + C.ValorContrInd;
      if (N.ValorContr > 0) A.ValorContr = A.ValorContr - N.ValorContr + C.ValorContr;
    }
    D = C.ValorTotal();
    if (Corta(A.ValorTotal()) < Corta(teto) && Corta(A.ValorTotal() + D) > Corta(teto)) D = Corta(teto - A.ValorTotal());
  } else if (tipo == tncfRescisaoCompl) {
    if (Corta(A.ValorTotal() + E.ValorTotal()) < Corta(teto)) D = C.ValorTotal();
  }
  if (FIndMvt.LimiteBaseTetoInssJaDescontado) {
    SetResultadoBase(0);
    SetResultadoValor(0);
    SetResultadoReferencia(0);
    E.Limpar();
  }

  TnBaseINSSMultiVinculadoOrdemCalculo R = GetFuncOrdemCalculoBase();
  if (compl57 && !progressiva) R.BaseTotalCPF = A.ValorTotal() + D;

  double pago;
  if (P.ValorTotal() > 0 && GetValorInssPagagosMultiVinculadosTodasEmpresas() >= R.ValorInssTetoMax &&
      R.ValorInssTetoMax > 0 && P.ValorTotal() == R.ValorTetoMax)
    pago = 0;
  else
    pago = GetValoresInssPagagosMultiVinculadosMesmaEmpresa();
  // A termination's bands start above the CPF's 13th bases paid in the
  // competence (A holds them): their INSS is not taken off a second time.
  // December's revision of the 13th lays the contract's own 13th above the
  // earlier orders' the same way: it takes off only its own 13th's INSS, and
  // pays back nothing another contract withheld (Decreto 3.048/1999 art. 214
  // par. 6: the 13th's INSS on the 13th as due).
  if (progressiva && !contribInd && (!(P.ValorContrInd > 0) || fora.ValorTotal() > 0))
    pago -= std::min(pago, GetValoresINSSPagosDecimoTerceiroSalIntegral(!EmRescisao(c)));

  if (EmRescisao(*Container)) {
    auto& mv = c.FcurMultVinculoFunc;
    bool achou = false;
    if (container_busca::Aberto(mv)) {
      // An empty cursor has no row to go back to.
      const auto marca = mv->GetBookmark();
      achou = TemMultiploVinculo();
      if (mv->BookmarkValid(marca)) mv->GotoBookmark(marca);
    }
    if (!achou || !progressiva) {
      if (E.ValorTotal() > 0 && E.ValorTotal() < GetResultadoBase()) SetResultadoBase(E.ValorTotal());
      if (GetResultadoValor() > 0 && FEhContratoMultVinculado)
        SetResultadoValor(
            Corta(GetResultadoReferencia() * GetResultadoBase() / 100 - GetResultadoValor()));
      SetResultadoValorPadrao();
      return;
    }
  }

  if (FIndMvt.UltrapassouBaseTetoInssNestaOrdem || (FIndMvt.UltrapassadoTetoInssPrimeiraOrdem && FBaseCorrigida > 0)) {
    SetResultadoBase(FBaseCorrigida);
    if (contribInd) E.ValorContrInd = GetResultadoBase();
    if (FIndMvt.ForaTovarisUltrapassouTetoInss && P.ValorTotal() == 0) E.Limpar();
    LimparListaFaixaINSS();
  }

  const bool limite = FIndMvt.LimiteBaseTetoInssJaDescontado;
  if (!contribInd) {
    R.BaseCalculoOrdemCalculo = GetResultadoBase();
    bool calcular = true;
    double ajuste = 0;
    if (!progressiva) {
      if (!c.FCalculandoMultiploVinculo) {
        CalcularFaixaEAliquotaINSS(GetResultadoBase(), 0, 0);
      } else if (GetResultadoBase() > 0) {
        if (compl57) {
          if (Corta(A.ValorTotal()) >= Corta(teto))
            E.ValorContr = Corta(teto - A.ValorTotal()) + CB.ValorTotal() + D;
          else if (Corta(A.ValorTotal() + D) >= Corta(teto))
            E.ValorContr = Corta(teto - A.ValorTotal()) + CB.ValorTotal();
        }
        CalcularFaixaPelaBase(E.ValorContr, R.BaseTotalCPF);
      }
    } else if (!limite) {
      if (!(P.ValorContrInd > 0) || fora.ValorTotal() > 0) {
        const double anterior = Arredonda(A.ValorContr);
        pago += AcimaDasRescisoesDeOutrosVinculos(anterior);
        CalcularFaixaEAliquotaINSS(E.ValorContr, anterior, D);
        // The bands above the earlier orders' bases, rounded apart from
        // theirs, would make the shares miss the person's contribution
        // rounded once by a cent: this contract takes the difference.
        if (anterior > 0) {
          const double antes = ContribuicaoProgressivaSemArredondar(anterior), desta = SomaFaixasINSS();
          ajuste = Arredonda(antes + desta) - Arredonda(antes) - Arredonda(desta);
        }
      } else {
        CalcularFaixaEAliquotaINSS(GetResultadoBase(), 0, 0);
      }
    } else {
      calcular = false;
    }
    if (calcular) {
      SetResultadoReferencia(PegarAliquotaINSS());
      SetResultadoValor(Arredonda(PegarValorINSS() + ajuste - pago));
    }
  } else {
    R.BaseCalculoContrInd = GetResultadoBase();
    bool calcular = true;
    if (!progressiva) {
      if (GetResultadoBase() > 0) CalcularFaixaPelaBase(E.ValorContrInd, R.BaseTotalCPF);
    } else if (!limite) {
      SetResultadoBase(E.ValorContrInd);
      CalcularFaixaEAliquotaINSS(GetResultadoBase(), 0, 0);
    } else {
      calcular = false;
    }
    if (calcular) {
      SetResultadoReferencia(PegarAliquotaINSS());
      SetResultadoValor(PegarValorINSS());
    }
  }

  if (GetResultadoValor() == 0) SetResultadoBase(0);
  R.ValorEventoOrdemCalculo = GetResultadoValor();
  SetFuncOrdemCalculoBase(R);
  if (!(GetResultadoValor() > 0) && R.ValorInssTetoMax > 0 && Arredonda(R.ValorInssTetoMax - pago) == 0) {
    FIndMvt.LimiteBaseTetoInssJaDescontado = true;
    FIndMvt.UltrapassouBaseTetoInssNestaOrdem = false;
  }
}

// ---- 13th salary before 03/2020 and terminations ---------------------------------

void TmoxOProced080::AcumularMultVinculo() {
  TCalculoContainer& c = *Container;
  if (c.CalcularINSSFaixaProgressiva() || !container_busca::Aberto(c.FcurMultVinculoINSS13)) return;
  auto& ds = *c.FcurMultVinculoINSS13;
  const std::string cpf = CpfFuncionario();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (CampoTexto(ds, "INSCRFEDERAL") != cpf) continue;
    if (CampoInt(ds, "CODIGOEMPRESA") == c.FCodigoEmpresa && CampoInt(ds, "CODIGOFUNCCONTR") == c.FCodigoFuncContr)
      continue;
    const double base = Campo(ds, "BASEEVENTO");
    FBaseOutroLimiteFaixa += base;
    FBaseOutro += base;
    SetResultadoValor(GetResultadoValor() + Campo(ds, "VALOREVENTO"));
  }
}

void TmoxOProced080::BuscarBaseMultiploVinculoNoRescisorioINSS() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia || !container_busca::Aberto(c.FcurMultVinculoNoRescisorioINSS)) return;
  auto& ds = *c.FcurMultVinculoNoRescisorioINSS;
  const std::string cpf = CpfFuncionario();
  const std::string chave = c.ChaveMultiploVinculo(cpf, GetEstruturaEvento());
  auto& lista = CalculoMultiploVinculo().FListaFaixaINSSMultVinc;
  bool achou = false;
  TnFaixaINSSMultVinc S;
  if (auto it = lista.find(chave); it != lista.end()) S = it->second;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (CampoInt(ds, "CODIGOEMPRESA") != c.FCodigoEmpresa || CampoTexto(ds, "INSCRFEDERAL") != cpf) continue;
    achou = true;
    (CategeSocialEhContribInd(CampoInt(ds, "CATEGESOCIAL")) ? S.BaseCalculoContrInd : S.BaseCalculo) +=
        Campo(ds, "BASEEVENTO");
  }
  if (achou) lista[chave] = S;
}

// ---- Bases outside the system and of service providers -------------------------

std::string TmoxOProced080::GerarChaveMultVincForaTeTerc(int AOrdem, const std::string& ACpf) {
  return std::to_string(AOrdem) + ";" + ACpf;
}

TnChaveMultiploVinculoForaT TmoxOProced080::GetChaveMultVicForaTeTerc(const std::string& AChave) {
  TnChaveMultiploVinculoForaT r;
  const auto p = AChave.find(';');
  r.OrdemCalculo = pl::StrToIntDef(AChave.substr(0, p), 0);
  r.InscrFederal = p == std::string::npos ? std::string() : AChave.substr(p + 1);
  return r;
}

// The outside rows of the employee in force in the competence.
template <typename F>
static void LinhasForaEmVigor(TCalculoContainer& c, pl::TDateTime compet, F&& f) {
  if (!container_busca::Aberto(c.FcurMultVinculoForaTovarisBase)) return;
  auto& ds = *c.FcurMultVinculoForaTovarisBase;
  // The cursor is ordered by company and contract.
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return;
  for (; !ds.Eof(); ds.Next()) {
    if (CampoInt(ds, "CODIGOEMPRESA") != c.FCodigoEmpresa || CampoInt(ds, "CODIGOFUNCCONTR") != c.FCodigoFuncContr)
      break;
    const pl::TDateTime ini = CampoData(ds, "COMPETINICIAL"), fim = CampoData(ds, "COMPETFINAL");
    if (ini > compet || (fim != 0 && fim < compet)) continue;
    f(ds);
  }
}

void TmoxOProced080::LimparListaMultiploVinculoForaTovaris() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia) return;
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  const std::string cpf = CpfFuncionario();
  LinhasForaEmVigor(c, FCompet, [&](pl::TnClientDataSet& ds) {
    auto& e = lista[GerarChaveMultVincForaTeTerc(CampoInt(ds, "ORDEMCALCULOFORATOVARIS"), cpf)];
    e.BaseCalculo = 0;
    e.BaseCalculoContrInd = 0;
  });
}

void TmoxOProced080::BuscarBaseMultiploContratoForaTovaris() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia) return;
  const std::string estrut = GetEstruturaEvento();
  const char* coluna = estrut.rfind("98.02.04", 0) == 0   ? "INSSBASE13"
                       : estrut.rfind("98.02.01", 0) == 0 ? "INSSBASEMENSAL"
                                                          : nullptr;
  if (coluna == nullptr) return;
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  const std::string cpf = CpfFuncionario();
  const bool progressiva = c.CalcularINSSFaixaProgressiva();
  const bool funcContribInd = CategeSocialEhContribInd(CategoriaFuncionario());
  LinhasForaEmVigor(c, FCompet, [&](pl::TnClientDataSet& ds) {
    auto& e = lista[GerarChaveMultVincForaTeTerc(CampoInt(ds, "ORDEMCALCULOFORATOVARIS"), cpf)];
    const double base = Campo(ds, coluna);
    const bool linhaContribInd = CategeSocialEhContribInd(CampoInt(ds, "CATEGESOCIAL"));
    if (progressiva)
      (linhaContribInd ? e.BaseCalculoContrInd : e.BaseCalculo) += base;
    else if (funcContribInd)
      e.BaseCalculoContrInd += base;
    else if (!linhaContribInd)
      e.BaseCalculo += base;
    if (c.FUtilMemCalc) MCOutroContrBsINSS(base);
  });
}

void TmoxOProced080::BuscarBaseMultiploContratoTerc() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia || !container_busca::Aberto(c.FcurMultVinculoTerc)) return;
  auto& ds = *c.FcurMultVinculoTerc;
  auto& lista = CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris;
  const std::string cpf = CpfFuncionario();
  const int ordem = OrdemFuncionario();
  const bool todas = c.CalcularINSSFaixaProgressiva() && (c.FCodigoTipoCalc == 5 || c.FCodigoTipoCalc == 7);
  // Each qualifying row goes to the entry of its own key; rows of one key add
  // up within this execution, and an entry already filled by an earlier
  // execution is left as it is.
  std::vector<std::string> preenchidas;
  const bool porCpf = IndicePorCpf(ds);
  if (!PrimeiraLinhaDoCpf(ds, cpf, porCpf)) return;
  for (; !ds.Eof(); ds.Next()) {
    if (CampoTexto(ds, "InscrFederal") != cpf) {
      if (porCpf) break;
      continue;
    }
    const pl::TDateTime ini = CampoData(ds, "CompetIni"), fim = CampoData(ds, "CompetFim");
    if (ini > FCompet || (fim != 0 && fim < FCompet)) continue;
    const int ordemLinha = CampoInt(ds, "OrdemCalculo");
    if (!todas && ordemLinha != ordem - 1) continue;
    const std::string chave = GerarChaveMultVincForaTeTerc(ordemLinha, cpf);
    TnFaixaMultVincOutrasBase& e = lista[chave];
    const bool nestaExecucao = std::find(preenchidas.begin(), preenchidas.end(), chave) != preenchidas.end();
    if (!nestaExecucao) {
      if (e.BaseCalculo != 0 || e.BaseCalculoContrInd != 0 || e.Valor != 0) continue;
      preenchidas.push_back(chave);
    }
    const double valor = Campo(ds, "Valor");
    (CategeSocialEhContribInd(CampoInt(ds, "CategeSocial")) ? e.BaseCalculoContrInd : e.BaseCalculo) += valor;
    if (c.FUtilMemCalc) MCOutroContrBsINSS(valor);
  }
}

TValorINSS TmoxOProced080::GetBaseForaTovaris(bool AParaAliquota) {
  TCalculoContainer& c = *Container;
  TValorINSS r;
  if (c.FCalculandoExcecaoMedia) return r;
  const std::string cpf = CpfFuncionario();
  const int ordem = OrdemFuncionario();
  const bool progressiva = c.CalcularINSSFaixaProgressiva();
  const bool contribInd = CategeSocialEhContribInd(CategoriaFuncionario());
  for (const auto* entrada : CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris.DoCpf(cpf)) {
    const auto& [chave, e] = *entrada;
    const TnChaveMultiploVinculoForaT k = GetChaveMultVicForaTeTerc(chave);
    if (k.InscrFederal != cpf || (!AParaAliquota && k.OrdemCalculo >= ordem)) continue;
    if (progressiva) {
      r.ValorContrInd += e.BaseCalculoContrInd;
      r.ValorContr += e.BaseCalculo;
    } else if (contribInd) {
      r.ValorContrInd += e.BaseCalculoContrInd;
    } else {
      r.ValorContr += e.BaseCalculo;
    }
  }
  return r;
}

double TmoxOProced080::GetBaseForaTovarisParaAliq() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia) return 0;
  const std::string cpf = CpfFuncionario();
  const bool contribInd = CategeSocialEhContribInd(CategoriaFuncionario());
  double r = 0;
  for (const auto* entrada : CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris.DoCpf(cpf)) {
    const auto& [chave, e] = *entrada;
    if (GetChaveMultVicForaTeTerc(chave).InscrFederal == cpf) r += contribInd ? e.BaseCalculoContrInd : e.BaseCalculo;
  }
  return r;
}

// ---- Terminations, vacation and the normal payroll of the CPF -----------------

namespace {
// Termination events: positions of the columns read here.
constexpr int reEmpresa = 0, reContrato = 1, reComplementar = 2, reEstrut = 3, reBase = 6, reValor = 8;
}  // namespace

// Whether RescisoesDeOutrosVinculos reads the terminations of the CPF's
// other employments in the company (their rows are then left out of the
// employee's own termination rows).
bool TmoxOProced080::LeRescisoesDeOutrosVinculos() {
  TCalculoContainer& c = *Container;
  return !c.FCalculandoExcecaoMedia && !EmRescisao(c) && container_busca::Aberto(c.curRescisaoEventoOutro);
}

// The terminations of the competence of the CPF's other employments in the
// company that stand below a calculation that is no termination: a
// dismissed employment's month is its termination, calculated on its own
// before the others' month or 13th whatever its order (as on the
// other-contract road), and maybe on top of this one's earlier result.
double TmoxOProced080::RescisoesDeOutrosVinculos(bool ABase, bool AValor) {
  TCalculoContainer& c = *Container;
  if (!LeRescisoesDeOutrosVinculos()) return 0;
  const std::string estrut = GetEstruturaEvento();
  const bool e13 = estrut.rfind("98.02.04", 0) == 0;
  if (!e13 && estrut.rfind("98.02.01", 0) != 0) return 0;
  std::vector<std::pair<int, int>> outros;
  for (const TVinculo& v : VinculosDoCpf(c, CpfFuncionario(), std::numeric_limits<int>::max()))
    if ((v.TipoVinculo == 1 || v.TipoVinculo == 3) && v.Empresa == c.FCodigoEmpresa &&
        v.Contrato != c.FCodigoFuncContr)
      outros.emplace_back(v.Empresa, v.Contrato);
  if (outros.empty()) return 0;
  auto& ro = *c.curRescisaoEventoOutro;
  double r = 0;
  for (ro.First(); !ro.Eof(); ro.Next()) {
    const std::pair<int, int> k{CampoInt(ro, "CODIGOEMPRESA"), CampoInt(ro, "CODIGOFUNCCONTR")};
    if (std::find(outros.begin(), outros.end(), k) == outros.end() ||
        !EhCompetencia(CampoData(ro, "DATARESC")))
      continue;
    const std::string s = CampoTexto(ro, "CODIGOESTRUT");
    const bool estrutura = e13 ? s.rfind("98.02.04", 0) == 0
                               : s.rfind("98.02.01", 0) == 0 || (AValor && s.rfind("98.02.03", 0) == 0);
    if (estrutura && Campo(ro, "VALOREVENTO") > 0) r += Campo(ro, ABase ? "BASEEVENTO" : "VALOREVENTO");
  }
  return r;
}

// The bands of the calculation start above the other employments'
// terminations (at the top of `ABaseAnterior`), yet a termination may have
// been calculated on top of this employment's earlier result and withheld
// more than its bands at the bottom: the contribution of the month is on its
// whole remuneration (Lei 8.212/1991 art. 28 I), so this one pays the sum's
// INSS less what the terminations withheld. Answers what to take off beyond
// the bands (what the terminations withheld less the INSS of their bases
// under this one's).
double TmoxOProced080::AcimaDasRescisoesDeOutrosVinculos(double ABaseAnterior) {
  TCalculoContainer& c = *Container;
  const double base = RescisoesDeOutrosVinculos(true, false);
  if (!(base > 0)) return 0;
  const double retido = RescisoesDeOutrosVinculos(false, false);
  // The bands of their bases, without lines in the calculation memory: the
  // calculation's own bands are laid again right after.
  const bool memoria = c.FUtilMemCalc;
  c.FUtilMemCalc = false;
  CalcularFaixaEAliquotaINSS(base, std::max(0.0, Arredonda(ABaseAnterior - base)), 0);
  c.FUtilMemCalc = memoria;
  return Arredonda(retido - PegarValorINSS());
}

// A termination calculated without the CPF's links of earlier orders in
// the run (each alone, one after the other) reads their terminations of the
// competence as stored: their bases and INSS stand below its bands as the
// run would have left them, one ceiling over the person's remuneration
// (Lei 8.212/1991 art. 28 par. 5). A link the run calculated is left alone.
void TmoxOProced080::LerRescisoesDosVinculosAnteriores() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != tncfRescisao || !c.CalcularINSSFaixaProgressiva() ||
      !container_busca::Aberto(c.curRescisaoEventoOutro))
    return;
  const std::string estrut = GetEstruturaEvento(), cpf = CpfFuncionario();
  const int ordem = OrdemFuncionario();
  auto& bases = CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo;
  auto& ro = *c.curRescisaoEventoOutro;
  for (const TVinculo& v : VinculosDoCpf(c, cpf, ordem)) {
    if (v.Ordem >= ordem || !(v.TipoVinculo == 1 || v.TipoVinculo == 3) ||
        (v.Empresa == c.FCodigoEmpresa && v.Contrato == c.FCodigoFuncContr))
      continue;
    const std::string chave =
        c.ChaveMultiploVinculoBasesCalculadas(estrut, cpf, v.Ordem, v.Empresa, v.Contrato);
    if (bases.find(chave) != bases.end()) continue;
    double base = 0, valor = 0;
    bool achou = false;
    for (ro.First(); !ro.Eof(); ro.Next()) {
      if (CampoInt(ro, "CODIGOEMPRESA") != v.Empresa || CampoInt(ro, "CODIGOFUNCCONTR") != v.Contrato ||
          CampoTexto(ro, "CODIGOESTRUT") != estrut || !EhCompetencia(CampoData(ro, "DATARESC")) ||
          !(Campo(ro, "VALOREVENTO") > 0))
        continue;
      base += Campo(ro, "BASEEVENTO");
      valor += Campo(ro, "VALOREVENTO");
      achou = true;
    }
    if (!achou) continue;
    TnBaseINSSMultiVinculadoOrdemCalculo r;
    r.Estrutura = estrut;
    r.Cpf = cpf;
    r.OrdemCalculo = v.Ordem;
    r.CodigoEmpresa = v.Empresa;
    r.CodigoFuncContr = v.Contrato;
    r.CategeSocial = v.Categoria;
    (EntreContribInd(v.Categoria) ? r.BaseCalculoContrInd : r.BaseCalculoOrdemCalculo) = base;
    r.ValorEventoOrdemCalculo = valor;
    r.ValorTetoMax = TetoINSS();
    bases[chave] = r;
    // The CPF's bands start above it, as after its calculation in the run.
    TnFaixaINSSMultVinc& S =
        CalculoMultiploVinculo().FListaFaixaINSSMultVinc[c.ChaveMultiploVinculo(cpf, estrut)];
    S.BaseTotal += base;
    S.ValorTetoMax = r.ValorTetoMax;
    if (Arredonda(S.BaseTotal) >= S.ValorTetoMax) S.UltrapassouTeto = true;
  }
}

double TmoxOProced080::GetInformacaoRescisao(int AColuna, bool AValor) {
  TCalculoContainer& c = *Container;
  const double outros = RescisoesDeOutrosVinculos(AColuna == reBase, AValor);
  // The 13th's structure reads the terminations' 13th above, not their month.
  if (!EmRescisao(c) && GetEstruturaEvento().rfind("98.02.04", 0) == 0) return outros;
  if (c.FCalculandoExcecaoMedia || !container_busca::Aberto(c.curRescisaoEvento) ||
      !container_busca::Aberto(c.FcurMultVinculoFunc))
    return outros;
  // The company of the employee's own row, where the flow left the cursor.
  const int empresaLinha = CampoInt(*c.FcurMultVinculoFunc, "CODIGOEMPRESA");
  const bool progressiva = c.CalcularINSSFaixaProgressiva();
  auto& re = c.curRescisaoEvento;
  double r = 0;
  const bool lidasAcima = LeRescisoesDeOutrosVinculos();
  for (const TVinculo& v : VinculosDoCpf(c, CpfFuncionario(), OrdemFuncionario())) {
    if (!(v.TipoVinculo == 1 || v.TipoVinculo == 3)) continue;
    if (lidasAcima && v.Empresa == c.FCodigoEmpresa && v.Contrato != c.FCodigoFuncContr) continue;
    if (!container_busca::Localizar(re, {pl::Variant(v.Empresa), pl::Variant(v.Contrato)})) continue;
    if (empresaLinha != c.FCodigoEmpresa && !progressiva) continue;
    for (; !re->Eof() && Int(re, reEmpresa) == v.Empresa && Int(re, reContrato) == v.Contrato; re->Next()) {
      const std::string s = Texto(re, reEstrut);
      const bool estrutura = s.rfind("98.02.01", 0) == 0 || (AValor && s.rfind("98.02.03", 0) == 0);
      if (Int(re, reComplementar) == c.FRescisaoComplementar && Num(re, reValor) > 0 && estrutura)
        r += Num(re, AColuna);
    }
  }
  return r + outros;
}

double TmoxOProced080::GetBaseINSSRescisaoParaAliq() { return GetInformacaoRescisao(reBase, false); }

double TmoxOProced080::GetValoresINSSPagosRescisaoMesmaEmpresa() {
  return EmRescisao(*Container) ? 0 : GetInformacaoRescisao(reValor, true);
}

TnFaixaMultVincOutrasBase TmoxOProced080::GetBaseINSSRescisao() {
  TCalculoContainer& c = *Container;
  TnFaixaMultVincOutrasBase r;
  if (c.FCodigoTipoCalc != tncfNormal || !container_busca::Aberto(c.curRescisaoEvento) ||
      !container_busca::Aberto(c.FcurMultVinculoFunc))
    return r;
  if (c.PegarUltimaOrdemCalcMultiploVinculoEmpresa() != c.PegarOrdemCalcMultiploVinculoFuncionario()) return r;
  const std::string cpf = CpfFuncionario();
  auto clone = pl::CloneCDS(*c.FcurMultVinculoFunc, true);
  auto& re = c.curRescisaoEvento;
  for (clone->First(); !clone->Eof(); clone->Next()) {
    if (CampoInt(*clone, "CODIGOEMPRESA") != c.FCodigoEmpresa || CampoTexto(*clone, "INSCRFEDERAL") != cpf) continue;
    const int contrato = CampoInt(*clone, "CODIGOFUNCCONTR");
    const int categoria = CampoInt(*clone, "CATEGESOCIAL");
    if (!container_busca::Localizar(re, {pl::Variant(c.FCodigoEmpresa), pl::Variant(contrato)})) continue;
    for (; !re->Eof() && Int(re, reEmpresa) == c.FCodigoEmpresa && Int(re, reContrato) == contrato; re->Next())
      if (Int(re, reComplementar) == c.FRescisaoComplementar && Texto(re, reEstrut).rfind("98.02.01", 0) == 0 &&
          Num(re, reValor) > 0)
        (CategeSocialEhContribInd(categoria) ? r.BaseCalculoContrInd : r.BaseCalculo) += Num(re, reBase);
  }
  return r;
}

double TmoxOProced080::GetBaseCalculoINSSRescisao() {
  const TnFaixaMultVincOutrasBase b = GetBaseINSSRescisao();
  const int categoria = CategoriaFuncionario();
  return GetCategeSocialEntreContribuinteIndividual() || categoria == 902 || categoria == 903 ? b.BaseCalculoContrInd
                                                                                               : b.BaseCalculo;
}

double TmoxOProced080::GetValoresINSSPagosFerias() {
  TCalculoContainer& c = *Container;
  if (c.FCalculandoExcecaoMedia || GetEstruturaEvento().rfind("98.02.01", 0) != 0) return 0;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7 || tipo == 40 || tipo == 41) {
    double r = GetValorINSSFerias();
    if (!c.CalcularINSSFaixaProgressiva())
      r += PegarValorINSSIntegracaoFeriasMultVinculo() - PegarValorINSSDescMaiorMultVinculo();
    return r;
  }
  return EmRescisao(*Container) ? GetValorINSSFerias() : 0;
}

// Rows of the CPF in the normal payroll of the competence, by side.
TValorINSS TmoxOProced080::BasesFolhaNormal(bool AAcumuladas) {
  TCalculoContainer& c = *Container;
  TValorINSS r;
  const int tipo = c.FCodigoTipoCalc;
  if (!(tipo == 5 || tipo == 6 || tipo == 7 || EmRescisao(*Container)) ||
      !container_busca::Aberto(c.FcurMultVinculoINSSFolhaNormal))
    return r;
  if (AAcumuladas && tipo == 6 && c.CalcularINSSFaixaProgressiva()) return r;
  auto& ds = *c.FcurMultVinculoINSSFolhaNormal;
  const std::string cpf = CpfFuncionario(), estrut = GetEstruturaEvento();
  const int ordem = OrdemFuncionario();
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (CampoTexto(ds, "INSCRFEDERAL") != cpf || CampoTexto(ds, "CODIGOESTRUT") != estrut) continue;
    if (!(Campo(ds, "VALOREVENTO") > 0)) continue;
    const int o = CampoInt(ds, "ORDEMCALCULO");
    bool conta;
    // A termination is calculated alone, after what the CPF's later orders
    // already hold in the competence: their month and 13th stand below it too.
    if (EmRescisao(c) && o > ordem)
      conta = true;
    else if (AAcumuladas)
      conta = tipo == 5 || tipo == 7 ? true : o <= ordem && (tipo != 6 || o < ordem);
    else if (o > ordem)
      conta = false;
    else if (tipo == 6)
      conta = o < ordem;
    else if (tipo == 5 || tipo == 7)
      conta = o < ordem && (CampoInt(ds, "CODIGOEMPRESA") == c.FCodigoEmpresa || CampoInt(ds, "CODIGOTIPOCALC") == tipo);
    else
      conta = true;
    if (conta)
      (CategeSocialEhContribInd(CampoInt(ds, "CATEGESOCIAL")) ? r.ValorContrInd : r.ValorContr) +=
          Campo(ds, "BASEEVENTO");
  }
  return r;
}

TValorINSS TmoxOProced080::GetBaseINSSNormalParaCalcComplementar() { return BasesFolhaNormal(false); }

TValorINSS TmoxOProced080::GetBaseINSSNormalAcumuladasAteOrdemCalculo() { return BasesFolhaNormal(true); }

// ---- Other contracts of the employee ------------------------------------------

namespace {
bool Prefixo(const std::string& s, const std::string& p) { return !p.empty() && s.rfind(p, 0) == 0; }
// Walks the rows of one contract in a cursor of other contracts' events.
template <typename F>
void LinhasDoContrato(const std::unique_ptr<pl::TnClientDataSet>& ds, int empresa, int contrato, F&& f) {
  if (!container_busca::Aberto(ds)) return;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (CampoInt(*ds, "CODIGOEMPRESA") == empresa && CampoInt(*ds, "CODIGOFUNCCONTR") == contrato) f(*ds);
}
}  // namespace

void TmoxOProced080::AcumularOutrosContratos() {
  TCalculoContainer& c = *Container;
  auto& oc = c.FcurFuncOutroContr;
  if (!container_busca::Localizar(oc, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return;
  const std::string estrut = GetEstruturaEvento();
  const std::string e8 = estrut.substr(0, 8);
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = EmRescisao(c);
  const int ordem = container_busca::Aberto(c.FcurFuncionario) && c.FcurFuncionario->FindField("ORDEMCALCULO")
                        ? CampoInt(*c.FcurFuncionario, "ORDEMCALCULO")
                        : 0;
  const char* colBase = e8 == "98.02.01"   ? "INSSBASEMENSAL"
                        : e8 == "98.02.04" ? "INSSBASE13"
                        : e8 == "98.02.03" ? "INSSBASEFERIAS"
                                           : nullptr;
  const char* colRetido = e8 == "98.02.01"   ? "INSSRETIDOMENSAL"
                          : e8 == "98.02.04" ? "INSSRETIDO13"
                          : e8 == "98.02.03" ? "INSSRETIDOFERIAS"
                                             : nullptr;
  const bool mem = c.FUtilMemCalc;
  auto somarValor = [&](double v) { SetResultadoValor(GetResultadoValor() + v); };
  // A row of bases typed by month is in force from its start to its end
  // (without an end, from its start onward).
  auto emVigor = [&](pl::TnClientDataSet& bo) {
    const pl::TDateTime fim = CampoData(bo, "COMPETFINAL");
    return CampoData(bo, "COMPETINICIAL") <= FCompet && (fim == 0 || fim >= FCompet);
  };
  // What the other employer withheld: as typed, or, not typed, the law's
  // contribution on its base (each employer withholds on what it pays, Lei
  // 8.212/1991 art. 20), never the whole ceiling charged here.
  auto retidoFora = [&](pl::TnClientDataSet& bo, double base) {
    const pl::TField* f = bo.FindField(colRetido);
    if (f != nullptr && !f->IsNull()) return f->AsFloat();
    return base > 0 ? pl::RoundValor(ContribuicaoProgressivaSemArredondar(base), 2) : 0.0;
  };
  // The first base row in force in the competence of a cursor of bases typed by month.
  auto baseDigitada = [&](pl::TnClientDataSet& bo, bool fora) {
    for (; !bo.Eof() && c.MesmoFuncionario(bo, 0, 1); bo.Next()) {
      if (!emVigor(bo)) continue;
      const double base = Campo(bo, colBase);
      FBaseOutro += base;
      FBaseOutroLimiteFaixa += base;
      somarValor(retidoFora(bo, base));
      if (mem) fora ? MCOutroContrForaBsINSS(base) : MCOutroContrBsINSS(base);
      return;
    }
  };
  // December's payroll revises the 13th on the sum as due (Decreto
  // 3.048/1999 art. 214 par. 6), each contract above the ones before it.
  const bool revisao13 = e8 == "98.02.04" && tipo == tncfNormal && !rescisao && pl::MonthOf(FCompet) == 12;
  for (; !oc->Eof() && c.MesmoFuncionario(*oc, 0, 1); oc->Next()) {
    if (ordem_outros_contratos::CalculadoDepois(*oc, ordem, rescisao)) break;
    bool auxTermino = false;
    const int tipoOutro = CampoInt(*oc, "TIPOOUTRO");
    if (tipoOutro == 2) {
      // A contract outside the system: its bases typed by month.
      auto& bo = c.FcurBaseOutroContr;
      if (colBase != nullptr &&
          container_busca::Localizar(bo, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
        baseDigitada(*bo, false);
      continue;
    }
    if (tipoOutro != 1 && tipoOutro != 3) continue;
    const int empOutro = CampoInt(*oc, "CODIGOEMPRESAOUTRO");
    const int contrOutro = CampoInt(*oc, "CODIGOFUNCCONTROUTRO");
    const bool demitido = CampoData(*oc, "DATADEM") != 0;
    // A contract after this one revises its own 13th on top of it; a
    // dismissed one paid its 13th in its termination and is revised here.
    if (revisao13 && !demitido &&
        ordem_outros_contratos::DepoisNaMesmaOrdem(*oc, ordem, c.FCodigoEmpresa, c.FCodigoFuncContr))
      continue;
    const bool temFora = !CampoTexto(*oc, "TIPOOUTROFORA").empty();
    // Events calculated for the other contract in the competence. A 13th
    // reads the other's 13th, not December's revision of it, which comes
    // after the 13th and lays the other's share on top of this one's.
    const bool so13 = e8 == "98.02.04" && (tipo == tncfDecTerSal || tipo == tncfDecTerAdiant);
    auto calculados = [&](auto&& f) {
      auto& ce = c.FcurCalculoEventoOutro;
      if (!container_busca::Localizar(ce, {pl::Variant(empOutro), pl::Variant(contrOutro)})) return;
      for (; !ce->Eof() && CampoInt(*ce, "CodigoEmpresa") == empOutro &&
             CampoInt(*ce, "CodigoFuncContr") == contrOutro;
           ce->Next()) {
        const int tipoCalc = CampoInt(*ce, "CodigoTipoCalc");
        if (so13 && (tipoCalc == tncfNormal || tipoCalc == tncfFolhaDissidioColet)) continue;
        if (EhCompetencia(CampoData(*ce, "Compet")))
          f(CampoTexto(*ce, "CodigoEstrut"), Campo(*ce, "BaseEvento"), Campo(*ce, "ValorEvento"));
      }
    };
    // Termination events of the other contract in the competence.
    auto rescisoes = [&](auto&& f) {
      LinhasDoContrato(c.curRescisaoEventoOutro, empOutro, contrOutro, [&](pl::TnClientDataSet& re) {
        if (EhCompetencia(CampoData(re, "DATARESC")))
          f(CampoTexto(re, "CODIGOESTRUT"), Campo(re, "BASEEVENTO"), Campo(re, "VALOREVENTO"));
      });
    };

    if (e8 == "98.02.01") {
      auto aux = [&](bool termino) {
        return [&, termino](const std::string& s, double base, double valor) {
          if (!Prefixo(s, FEstrutAux)) return;
          FBaseOutroAux += base;
          somarValor(valor);
          auxTermino = termino;
        };
      };
      if (rescisao)
        rescisoes(aux(true));
      else
        calculados(aux(false));
    }

    if (tipo == 50 || tipo == 52) {
      AcumularFeriasOutro(empOutro, contrOutro);
    } else {
      // The contribution is on the month's whole remuneration, bands and
      // ceiling once (Lei 8.212/1991 art. 28 I): the other contract's base
      // is its base-information event or, where it keeps none, the base of
      // its INSS event.
      bool achou = false, informada = false;
      double baseINSS = 0;
      // A dismissed contract's month is its termination, whichever of the
      // two is calculated first.
      if (rescisao || demitido)
        rescisoes([&](const std::string& s, double base, double valor) {
          if (s == estrut) {
            FBaseOutroLimiteFaixa += base;
            baseINSS += base;
            somarValor(valor);
            achou = true;
          } else if (Prefixo(s, FEstrutOutro)) {
            FBaseOutro += valor;
            if (mem) MCRescisaoOutroContrBs(valor);
            achou = informada = true;
          }
        });
      if (!achou && !demitido)
        calculados([&](const std::string& s, double base, double valor) {
          if (s == estrut) {
            FBaseOutroLimiteFaixa += base;
            baseINSS += base;
            somarValor(valor);
          } else if (Prefixo(s, FEstrutOutro)) {
            FBaseOutro += valor;
            if (mem) MCPerCalcOutroContrBs(valor);
            informada = true;
          }
        });
      if (!informada && baseINSS != 0) {
        FBaseOutro += baseINSS;
        if (mem) achou ? (void)MCRescisaoOutroContrBs(baseINSS) : (void)MCPerCalcOutroContrBs(baseINSS);
      }
      // That base is the other contract's whole month, its vacation share
      // included: the share's INSS counts (above), its base not again.
      if (!achou && (informada || baseINSS != 0)) FBaseOutroAux = 0;
    }

    if (temFora && colBase != nullptr) {
      c.CarregarBaseOutroContrFora(empOutro, contrOutro, c.FCompet, pl::StartOfTheMonth(c.FDataPgto));
      if (container_busca::Aberto(c.FcurBaseOutroContrFora)) {
        auto& bf = *c.FcurBaseOutroContrFora;
        for (bf.First(); !bf.Eof(); bf.Next()) {
          if (!emVigor(bf)) continue;
          const double base = Campo(bf, colBase);
          FBaseOutro += base;
          FBaseOutroLimiteFaixa += base;
          somarValor(retidoFora(bf, base));
          if (mem) MCOutroContrForaBsINSS(base);
          break;
        }
      }
    }

    if (mem && FBaseOutroAux != 0)
      auxTermino ? (void)MCRescisaoOutroContrBs(FBaseOutroAux) : (void)MCPerCalcOutroContrBs(FBaseOutroAux);
    FBaseOutro += FBaseOutroAux;
    if (FBaseOutro < 0) FBaseOutro = 0;
    FBaseOutroAux = 0;
  }
}

// The vacation of another contract of the person, of a receipt starting in
// the competence: one ceiling over both receipts (Lei 8.212/1991 art. 28
// par. 5). Its base is its base-information event or, where it keeps none,
// the base of its vacation INSS event; its INSS was withheld.
void TmoxOProced080::AcumularFeriasOutro(int AEmpresa, int AContrato, int AOrdemAte) {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  bool informada = false;
  double baseINSS = 0;
  LinhasDoContrato(c.FcurFeriasEventoOutro, AEmpresa, AContrato, [&](pl::TnClientDataSet& fe) {
    if (!EhCompetencia(CampoData(fe, "DATAINICIALFERIAS"))) return;
    if (AOrdemAte > 0 && CampoInt(fe, "ORDEMCALCULO") >= AOrdemAte) return;
    const std::string s = CampoTexto(fe, "CODIGOESTRUT");
    if (s == estrut) {
      FBaseOutroLimiteFaixa += Campo(fe, "BASEEVENTO");
      baseINSS += Campo(fe, "BASEEVENTO");
      SetResultadoValor(GetResultadoValor() + Campo(fe, "VALOREVENTO"));
    } else if (Prefixo(s, FEstrutOutro)) {
      FBaseOutro += Campo(fe, "VALOREVENTO");
      if (c.FUtilMemCalc) MCFeriasOutroContrBs(Campo(fe, "VALOREVENTO"));
      informada = true;
    }
  });
  if (!informada && baseINSS != 0) {
    FBaseOutro += baseINSS;
    if (c.FUtilMemCalc) MCFeriasOutroContrBs(baseINSS);
  }
}

// The vacation of the CPF's employments in the company calculated before
// this one (a lower order of multiple employment).
void TmoxOProced080::AcumularFeriasMultVinculo() {
  TCalculoContainer& c = *Container;
  const int ordem = OrdemFuncionario();
  if (ordem <= 0 || !container_busca::Aberto(c.FcurFeriasEventoOutro)) return;
  std::vector<std::pair<int, int>> outros;
  auto& fe = *c.FcurFeriasEventoOutro;
  for (fe.First(); !fe.Eof(); fe.Next()) {
    const int o = CampoInt(fe, "ORDEMCALCULO");
    const std::pair<int, int> k{CampoInt(fe, "CODIGOEMPRESA"), CampoInt(fe, "CODIGOFUNCCONTR")};
    if (o > 0 && o < ordem && std::find(outros.begin(), outros.end(), k) == outros.end()) outros.push_back(k);
  }
  for (const auto& [empresa, contrato] : outros) AcumularFeriasOutro(empresa, contrato, ordem);
  if (FBaseOutro < 0) FBaseOutro = 0;
}
