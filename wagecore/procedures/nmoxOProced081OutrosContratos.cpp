// Procedure 081: IRRF bases and withheld tax of the employee's other
// contracts and multiple employments in the payment month.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Employee: calculation order among multiple employments, CPF.
constexpr int kFuOrdemCalculo = 0;
constexpr int kFuCpf = 47;
// Multiple employments.
enum : int { mvEmpresa = 0, mvCpf = 1, mvContrato = 2, mvTipoVinculo = 5, mvOrdemCalculo = 6 };
// The walked employment's own dismissal date.
constexpr const char* kMvDataDemVinculo = "DATADEMVINCULO";
// Calculated events of other contracts.
enum : int { coBaseEvento = 4, coValorEvento = 5, coDataPgto = 7, coCodigoTipoCalc = 10 };
// Termination events of other contracts.
enum : int { roBaseEvento = 3, roValorEvento = 4, roDataPgtoResc = 6 };
// Vacation events of other contracts.
enum : int { foValorEvento = 4, foDataPgto = 6, foOrdemCalculo = 7 };

bool Eh(const std::string& e, const char* s) { return e.rfind(s, 0) == 0; }

// Outside-base columns of a structure: base, amount taken from it and tax.
struct TColunasFora {
  const char* Base = nullptr;
  const char* Menos = nullptr;
  const char* Retido = nullptr;
};
bool ColunasFora(const std::string& e, bool comFerias, TColunasFora& k) {
  if (Eh(e, "98.03.01"))
    k = {"IRRFBASEMENSAL", nullptr, "IRRFRETIDOMENSAL"};
  else if (comFerias && (Eh(e, "98.03.02") || Eh(e, "98.03.04")))
    k = {"IRRFBASEFERIAS", "INSSRETIDOFERIAS", "IRRFRETIDOFERIAS"};
  else if (Eh(e, "98.03.03"))
    k = {"IRRFBASE13", nullptr, "IRRFRETIDO13"};
  else if (Eh(e, "98.03.06"))
    k = {"PARTICLUCROBASE", nullptr, "PARTICLUCRORETIDO"};
  else
    return false;
  return true;
}

bool JanelaContem(const TCursor& ds, pl::TDateTime d) {
  // Without an end, in force from its start onward.
  const pl::TDateTime fim = Data(ds, "COMPETFINAL");
  return Dia(Data(ds, "COMPETINICIAL")) <= Dia(d) && (fim == 0 || Dia(fim) >= Dia(d));
}

}  // namespace

// Adds the outside base and tax of the current row of `ds`; answers the base.
static double SomarFora(TmoxOProced081& p, const TCursor& ds, bool comFerias) {
  TColunasFora k;
  if (!ColunasFora(p.GetEstruturaEvento(), comFerias, k)) return 0;
  const double base = Num(ds, k.Base) - (k.Menos ? Num(ds, k.Menos) : 0.0);
  p.FBaseOutro += base;
  p.SetResultadoValor(p.GetResultadoValor() + Num(ds, k.Retido));
  return base;
}

// The line of an outside contract's base: the framework positions the base
// cursor on the employee's first row to write it, so the walk's row is kept.
static int LinhaBaseFora(TmoxOProced081& p, TCalculoContainer& c, double base) {
  auto& bo = c.FcurBaseOutroContr;
  if (!NaLinha(bo)) return p.MCOutroContrBsIRRF(base);
  const pl::TBookmark marca = bo->GetBookmark();
  const int id = p.MCOutroContrBsIRRF(base);
  if (bo->BookmarkValid(marca)) bo->GotoBookmark(marca);
  return id;
}

void TmoxOProced081::SomarRescisaoOutro(int AEmpresa, int AContrato, bool& AAchou) {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  auto& ds = c.curRescisaoEventoOutro;
  Percorrer(ds, {pl::Variant(AEmpresa), pl::Variant(AContrato), pl::Variant(GetEstruturaEvento())}, {0, 1, 2},
            [&] {
              if (Mes(Data(ds, roDataPgtoResc)) == d0) {
                SetResultadoValor(GetResultadoValor() + Num(ds, roValorEvento));
                AAchou = true;
              }
              return true;
            });
  Percorrer(ds, {pl::Variant(AEmpresa), pl::Variant(AContrato), pl::Variant(FEstrutOutro)}, {0, 1, 2}, [&] {
    if (Mes(Data(ds, roDataPgtoResc)) == d0) {
      const double v = Num(ds, roValorEvento);
      FBaseOutro += v;
      AAchou = true;
      if (c.FUtilMemCalc) MCRescisaoOutroContrBs(v);
    }
    return true;
  });
}

void TmoxOProced081::SomarCalculoOutro(int AEmpresa, int AContrato) {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  auto& ds = c.FcurCalculoEventoOutro;
  Percorrer(ds, {pl::Variant(AEmpresa), pl::Variant(AContrato), pl::Variant(GetEstruturaEvento())}, {0, 1, 2},
            [&] {
              if (Int(ds, coCodigoTipoCalc) != 6 && Mes(Data(ds, coDataPgto)) == d0)
                SetResultadoValor(GetResultadoValor() + Num(ds, coValorEvento));
              return true;
            });
  Percorrer(ds, {pl::Variant(AEmpresa), pl::Variant(AContrato), pl::Variant(FEstrutOutro)}, {0, 1, 2}, [&] {
    if (Int(ds, coCodigoTipoCalc) != 6 && Mes(Data(ds, coDataPgto)) == d0) {
      const double v = Num(ds, coValorEvento);
      FBaseOutroContr += v;
      if (c.FUtilMemCalc) MCPerCalcOutroContrBs(v);
    }
    return true;
  });
}

// The vacation receipts of another contract of the person paid in the
// payment month up to this one's date: their IRRF base and tax withheld (one
// paying source withholds on the sum, Lei 7.713/1988 art. 7 par. 1).
void TmoxOProced081::SomarFeriasOutro(int AEmpresa, int AContrato) {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  auto& fe = c.FcurFeriasEventoOutro;
  auto ferias = [&](const std::string& e, bool base) {
    Percorrer(fe, {pl::Variant(AEmpresa), pl::Variant(AContrato), pl::Variant(e)}, {0, 1, 2}, [&] {
      const pl::TDateTime pgto = Data(fe, foDataPgto);
      if (Dia(pgto) <= Dia(c.FDataPgto) && Mes(pgto) == d0) {
        const double v = Num(fe, foValorEvento);
        if (!base) {
          SetResultadoValor(GetResultadoValor() + v);
        } else {
          FBaseOutro += v;
          if (c.FUtilMemCalc) MCFeriasOutroContrBs(v);
        }
      }
      return true;
    });
  };
  ferias(GetEstruturaEvento(), false);
  ferias(FEstrutOutro, true);
}

void TmoxOProced081::SomarOutroContratoRetido(int AEmpresa, int AContrato) {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  auto& ds = c.FcurCalculoEventoOutro;
  Percorrer(ds, {pl::Variant(AEmpresa), pl::Variant(AContrato), pl::Variant(GetEstruturaEvento())}, {0, 1, 2},
            [&] {
              if (Int(ds, coCodigoTipoCalc) != 6 && Mes(Data(ds, coDataPgto)) == d0)
                SetResultadoValor(GetResultadoValor() + Num(ds, coValorEvento));
              return true;
            });
}

namespace {
// The employee's multiple-employment row exists.
bool EmMultiploVinculo(TCalculoContainer& c) {
  return Aberto(c.FcurMultVinculoFunc) && !c.FcurMultVinculoFunc->IsEmpty() &&
         container_busca::Localizar(*c.FcurMultVinculoFunc, {pl::Variant(c.FCodigoEmpresa),
                                                             pl::Variant(Texto(c.FcurFuncionario, kFuCpf)),
                                                             pl::Variant(c.FCodigoFuncContr)});
}

// Walks the employee's multiple-employment rows (same company and CPF).
template <class F>
void PercorrerVinculos(TCalculoContainer& c, F&& f) {
  auto& ds = c.FcurMultVinculoFunc;
  if (!Aberto(ds) || ds->IsEmpty()) return;
  if (!container_busca::Localizar(
          *ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(Texto(c.FcurFuncionario, kFuCpf))}))
    return;
  for (; !ds->Eof() && c.MesmoVinculo(ds->Fields(mvEmpresa)->AsVariant(), ds->Fields(mvCpf)->AsVariant());
       ds->Next())
    if (!f()) return;
}

// Walks the employee's other-contract rows up to its own calculation order.
template <class F>
void PercorrerOutrosContratos(TCalculoContainer& c, F&& f) {
  auto& ds = c.FcurFuncOutroContr;
  const int ordem = Int(c.FcurFuncionario, kFuOrdemCalculo);
  const bool sozinho = ordem_outros_contratos::CalculoSozinho(c.FCodigoTipoCalc);
  PercorrerPorNome(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                     if (ordem_outros_contratos::CalculadoDepois(*ds, ordem, sozinho)) return false;
                     return f();
                   });
}

bool TemOutrosContratos(TCalculoContainer& c) {
  bool tem = false;
  PercorrerOutrosContratos(c, [&] {
    tem = true;
    return false;
  });
  return tem;
}
}  // namespace

void TmoxOProced081::AcumularValoresOutrosContratosMultiploVinculo() {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  const std::string estrut = GetEstruturaEvento();
  const int ordem = Int(c.FcurFuncionario, kFuOrdemCalculo);

  if (EmMultiploVinculo(c)) {
    std::vector<std::pair<int, int>> vistos;
    PercorrerVinculos(c, [&] {
      auto& mv = c.FcurMultVinculoFunc;
      if (Int(mv, mvTipoVinculo) != 1) return true;
      const int empresa = Int(mv, mvEmpresa);
      const int contrato = Int(mv, mvContrato);
      // The cursor holds a link's row once per contract of the run (a
      // dismissed one among them): its results are added once.
      const bool repetido =
          std::find(vistos.begin(), vistos.end(), std::pair{empresa, contrato}) != vistos.end();
      if (!repetido) vistos.emplace_back(empresa, contrato);
      const int ordemVinculo = Int(mv, mvOrdemCalculo);
      // A termination found in one employment leaves out only that
      // employment's normal calculations.
      bool achou = false;
      auto& fora = c.FcurMultVinculoForaTovarisBase;
      PercorrerPorNome(fora, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                       {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                         if (ordem < ordemVinculo || Int(fora, "ORDEMCALCULOFORATOVARIS") > ordem)
                           return false;
                         if (JanelaContem(fora, d0)) {
                           const double b = SomarFora(*this, fora, false);
                           if (c.FUtilMemCalc) LinhaBaseFora(*this, c, b);
                         }
                         return true;
                       });
      if (repetido) return true;
      // A dismissed employment's payment of the month is its termination,
      // calculated before this one whatever its order.
      if (CalculandoRescisao() || !Nulo(mv, kMvDataDemVinculo)) SomarRescisaoOutro(empresa, contrato, achou);
      // The walked employment's own dismissal date, not the current contract's.
      if (!achou && Nulo(mv, kMvDataDemVinculo)) SomarCalculoOutro(empresa, contrato);
      return true;
    });
    // A termination is calculated alone: its links leave out the CPF's other
    // employments in the company, whose 13th and pay of the month still add
    // to the 13th's and the month's bases (one paying source, Lei 7.713/1988
    // art. 7 par. 1).
    if (CalculandoRescisao() && (estrut == "98.03.03" || estrut == "98.03.01")) {
      std::vector<std::pair<int, int>> outros;
      PercorrerTodos(c.FcurCalculoEventoOutro, [&] {
        const std::pair<int, int> k{Int(c.FcurCalculoEventoOutro, 0), Int(c.FcurCalculoEventoOutro, 1)};
        if (k != std::pair{c.FCodigoEmpresa, c.FCodigoFuncContr} &&
            std::find(vistos.begin(), vistos.end(), k) == vistos.end() &&
            std::find(outros.begin(), outros.end(), k) == outros.end())
          outros.push_back(k);
        return true;
      });
      for (const auto& [empresa, contrato] : outros) {
        bool achou = false;
        SomarRescisaoOutro(empresa, contrato, achou);
        if (!achou) SomarCalculoOutro(empresa, contrato);
      }
    }
    // The receipts of the CPF's other employments in the company (the rows
    // of the vacation cursor with an order of multiple employment).
    if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) {
      std::vector<std::pair<int, int>> outros;
      PercorrerTodos(c.FcurFeriasEventoOutro, [&] {
        const std::pair<int, int> k{Int(c.FcurFeriasEventoOutro, 0), Int(c.FcurFeriasEventoOutro, 1)};
        if (Int(c.FcurFeriasEventoOutro, foOrdemCalculo) >= 0 &&
            std::find(outros.begin(), outros.end(), k) == outros.end())
          outros.push_back(k);
        return true;
      });
      for (const auto& [empresa, contrato] : outros) SomarFeriasOutro(empresa, contrato);
    }
    return;
  }

  auto& oc = c.FcurFuncOutroContr;
  PercorrerOutrosContratos(c, [&] {
    const int tipo = Int(oc, "TIPOOUTRO");
    const int empresa = Int(oc, "CODIGOEMPRESAOUTRO");
    const int contrato = Int(oc, "CODIGOFUNCCONTROUTRO");
    if (tipo == 2) {
      auto& bo = c.FcurBaseOutroContr;
      Percorrer(bo, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
        if (!JanelaContem(bo, d0)) return true;
        const double b = SomarFora(*this, bo, true);
        if (c.FUtilMemCalc) LinhaBaseFora(*this, c, b);
        return false;
      });
    } else if (tipo == 1) {
      bool achou = false;
      if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) {
        SomarFeriasOutro(empresa, contrato);
      } else if (CalculandoRescisao() || !Nulo(oc, "DATADEM")) {
        // A dismissed contract's payment of the month is its termination.
        SomarRescisaoOutro(empresa, contrato, achou);
      }
      if (!achou && Nulo(oc, "DATADEM")) SomarCalculoOutro(empresa, contrato);
      if (!Eh(estrut, "98.03.04") && !Nulo(oc, "TIPOOUTROFORA")) {
        c.CarregarBaseOutroContrFora(empresa, contrato, c.FCompet, d0);
        auto& bf = c.FcurBaseOutroContrFora;
        PercorrerTodos(bf, [&] {
          if (!JanelaContem(bf, d0)) return true;
          const double b = SomarFora(*this, bf, true);
          if (c.FUtilMemCalc) MCOutroContrForaBsIRRF(b);
          return false;
        });
      }
    }
    return true;
  });
}

void TmoxOProced081::AcumularRetidoOutrosContratosRescisao() {
  TCalculoContainer& c = *Container;
  const bool rescisao = CalculandoRescisao();
  const bool multiplo = EmMultiploVinculo(c);
  auto& mv = c.FcurMultVinculoFunc;
  if (multiplo && rescisao) {
    PercorrerVinculos(c, [&] {
      if (Int(mv, mvTipoVinculo) == 2) SomarOutroContratoRetido(Int(mv, mvEmpresa), Int(mv, mvContrato));
      return true;
    });
  } else if (rescisao && TemOutrosContratos(c)) {
    auto& oc = c.FcurFuncOutroContr;
    PercorrerOutrosContratos(c, [&] {
      if (Int(oc, "TIPOOUTRO") == 2)
        SomarOutroContratoRetido(Int(oc, "CODIGOEMPRESAOUTRO"), Int(oc, "CODIGOFUNCCONTROUTRO"));
      return true;
    });
  } else if (multiplo && c.FDataDemFunc > 0 && !rescisao) {
    PercorrerVinculos(c, [&] {
      if (Int(mv, mvTipoVinculo) == 1 && Int(mv, mvContrato) != c.FCodigoFuncContr)
        SomarOutroContratoRetido(Int(mv, mvEmpresa), Int(mv, mvContrato));
      return true;
    });
  }
}

// ---- Profit sharing: the greatest base of the other contracts -----------------

namespace {
// Raises FBaseOutro (window containing the payment month) or FBaseOutroContr
// (window containing the month of the governing payment date) to the row's
// profit-sharing base; answers whether it took it.
bool MaiorBasePLR(TmoxOProced081& p, const TCursor& ds, pl::TDateTime d0) {
  const double b = Num(ds, "PARTICLUCROBASE");
  if (JanelaContem(ds, d0) && b > p.FBaseOutro) {
    p.FBaseOutro = b;
    return true;
  }
  if (JanelaContem(ds, p.FCompetPgtoOriginal) && b > p.FBaseOutroContr) {
    p.FBaseOutroContr = b;
    return true;
  }
  return false;
}
}  // namespace

static void TrocarLinha(TCalculoContainer& c, int& id, int novo) {
  if (id > 0) pl::MemCalc()->ExcluirMemCalculo(id);
  id = novo;
  (void)c;
}

void TmoxOProced081::BuscarBaseOutrosContrato(int& AIdMemCalc) {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  const std::string estrut = GetEstruturaEvento();
  auto& oc = c.FcurFuncOutroContr;
  PercorrerOutrosContratos(c, [&] {
    const int tipo = Int(oc, "TIPOOUTRO");
    const int empresa = Int(oc, "CODIGOEMPRESAOUTRO");
    const int contrato = Int(oc, "CODIGOFUNCCONTROUTRO");
    if (tipo == 2) {
      auto& bo = c.FcurBaseOutroContr;
      Percorrer(bo, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
        if (MaiorBasePLR(*this, bo, d0) && c.FUtilMemCalc)
          TrocarLinha(c, AIdMemCalc, LinhaBaseFora(*this, c, Num(bo, "PARTICLUCROBASE")));
        return true;
      });
    } else if (tipo == 1) {
      AIdMemCalc = -1;
      bool temRescisao = false;
      auto& ro = c.curRescisaoEventoOutro;
      Percorrer(ro, {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(estrut)}, {0, 1, 2}, [&] {
        temRescisao = true;
        if (Mes(Data(ro, roDataPgtoResc)) == d0) {
          SetResultadoValor(GetResultadoValor() + Num(ro, roValorEvento));
          const double b = Num(ro, roBaseEvento);
          if (b > FBaseOutro) {
            FBaseOutro = b;
            if (c.FUtilMemCalc) TrocarLinha(c, AIdMemCalc, MCRescisaoOutroContrBs(b));
          }
        }
        return true;
      });
      if (!temRescisao && Nulo(oc, "DATADEM")) {
        auto& co = c.FcurCalculoEventoOutro;
        Percorrer(co, {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(estrut)}, {0, 1, 2}, [&] {
          if (Int(co, coCodigoTipoCalc) != 6 && Mes(Data(co, coDataPgto)) == d0) {
            SetResultadoValor(GetResultadoValor() + Num(co, coValorEvento));
            const double b = Num(co, coBaseEvento);
            if (b > FBaseOutro) {
              FBaseOutro = b;
              if (c.FUtilMemCalc) TrocarLinha(c, AIdMemCalc, MCPerCalcOutroContrBs(b));
            }
          }
          return true;
        });
      }
    }
    return true;
  });
}

void TmoxOProced081::BuscarBaseMultiploVinculo(int& AIdMemCalc) {
  TCalculoContainer& c = *Container;
  const pl::TDateTime d0 = Mes(c.FDataPgto);
  const std::string estrut = GetEstruturaEvento();
  const int ordem = Int(c.FcurFuncionario, kFuOrdemCalculo);
  auto& mv = c.FcurMultVinculoFunc;
  PercorrerVinculos(c, [&] {
    if (Int(mv, mvOrdemCalculo) > ordem) return false;
    const int tipo = Int(mv, mvTipoVinculo);
    if (tipo == 2) {
      auto& fora = c.FcurMultVinculoForaTovarisBase;
      PercorrerPorNome(fora, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                       {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                         if (MaiorBasePLR(*this, fora, d0) && c.FUtilMemCalc)
                           TrocarLinha(c, AIdMemCalc, LinhaBaseFora(*this, c, Num(fora, "PARTICLUCROBASE")));
                         return true;
                       });
    } else if (tipo == 1) {
      AIdMemCalc = -1;
      auto& ro = c.curRescisaoEventoOutro;
      Percorrer(ro, {pl::Variant(Int(mv, mvEmpresa)), pl::Variant(Int(mv, mvContrato)), pl::Variant(estrut)},
                {0, 1, 2}, [&] {
                  if (Mes(Data(ro, roDataPgtoResc)) == d0) {
                    SetResultadoValor(GetResultadoValor() + Num(ro, roValorEvento));
                    const double b = Num(ro, roBaseEvento);
                    if (b > FBaseOutro) {
                      FBaseOutro = b;
                      if (c.FUtilMemCalc) TrocarLinha(c, AIdMemCalc, MCRescisaoOutroContrBs(b));
                    }
                  }
                  return true;
                });
    }
    return true;
  });
}
