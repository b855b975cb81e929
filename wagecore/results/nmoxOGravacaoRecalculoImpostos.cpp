#include "wagecore/results/nmoxOGravacaoRecalculoImpostos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/GrupoGravacao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"

namespace {
constexpr const char* kRotuloRecalculo = "Inserção dados recálculo imposto\r\n";

bool Um(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

bool Evento3031(int codigo) { return codigo >= 5031 && codigo <= 5035; }

template <class F>
const F& Passo(const F& f, const char* nome) {
  if (!f) NaoDisponivel((std::string("TmoxOCalculo.") + nome).c_str());
  return f;
}

// The tax rows of the employee: per class type or per share (one per tax
// record), else the summary record; numbered after the records of the pass
// without processes.
void GravarImpostos(TCalculoContainer& c, TDadosImpostoCalculo* resumo, TnApoioGravacaoNormal& apoio) {
  auto& gravar = Passo(apoio.GravarImpostoCalculo, "GravarImpostoCalculo");
  if (resumo != nullptr) {
    gravar(*resumo, c.FCalculoComProcessos ? 2 : 1);
    return;
  }
  const int n = static_cast<int>(c.FDadosImpostoCalculo.size());
  for (int i = 0; i < n; ++i) gravar(*c.FDadosImpostoCalculo[i], i + 1 + (c.FCalculoComProcessos ? n : 0));
}

void GravarIRRFs(const TDadoIRRF& irrf, TnApoioGravacaoNormal& apoio) {
  auto gravar = [&](bool inserir, double base, double valor, int tipoIRRF) {
    if (inserir) Passo(apoio.GravarIRRF, "GravarIRRF")(base, valor, tipoIRRF, apoio.OrigemIRRF);
  };
  gravar(irrf.AInsIRRFNorm, irrf.ABaseIRRFNormal, irrf.AValorIRRFNormal, 1);
  gravar(irrf.AInsIRRFFerias, irrf.ABaseIRRFFerias, irrf.AValorIRRFFerias, 2);
  gravar(irrf.AInsIRRFDif, irrf.ABaseIRRFDif, irrf.AValorIRRFDif, 2);
  gravar(irrf.AInsIRRF13, irrf.ABaseIRRF13, irrf.AValorIRRF13, 3);
  gravar(irrf.AInsIRRFLucro, irrf.ABaseIRRFLucro, irrf.AValorIRRFLucro, 4);
  gravar(irrf.AInsIRRFPLR, irrf.ABaseIRRFPLR, irrf.AValorIRRFPLR, 6);
}

void DefinirOrigemIRRF(int tipo, int& origem) {
  if (tipo == 1 || tipo == 10 || (tipo >= 20 && tipo <= 23))
    origem = 1;
  else if (tipo >= 5 && tipo <= 7)
    origem = 2;
  else if (tipo == 8)
    origem = 3;
  else if (tipo == 12)
    origem = 14;
  else if (tipo == 15)
    origem = 13;
}

// Rows rewritten on every recalculation under a new key (differences) or
// the same key (instalment values): the earlier row of what is about to be
// written goes first, so that a recalculation never duplicates them nor
// fails on the key. Nothing else of the period is touched.
void RemoverDiferencasAGravar(const TCalculoContainer& c, pl::TnDMConexao* con) {
  std::set<int> bases;
  for (const auto& dif : c.FEventoCalculadoDif)
    if (dif->GravarEvento) bases.insert(dif->CodigoEvento);
  for (int base : bases)
    pl::ExecutarSQLDireto("CalculoEventoDifDel3", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc, base}),
                          con);
}

void RemoverParcelasAGravar(const TCalculoContainer& c, const std::map<int, double>& valores, pl::TnDMConexao* con) {
  auto* parc = c.FcurPeriodoCalculoParc.get();
  if (parc == nullptr || !parc->Active() ||
      !parc->Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc})))
    return;
  for (; !parc->Eof(); parc->Next()) {
    if (parc->FieldByName("CODIGOEMPRESA")->AsInteger() != c.FCodigoEmpresa ||
        parc->FieldByName("CODIGOPERCALCULO")->AsInteger() != c.FCodigoPerCalc)
      break;
    const pl::TDateTime data = parc->FieldByName("DATAPGTO")->AsDateTime();
    if (PegarValorParcela(valores, data) > 0)
      pl::ExecutarSQLDireto("FuncPerCalculoPgtoDel2",
                            pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc,
                                         pl::Variant::FromDate(pl::DateOf(data))}),
                            con);
  }
}

// The earlier rows of the events about to be written again, removed with
// few statements (eight events each) that go with the employee's other rows.
void RemoverEventosAGravar(const TCalculoContainer& c, const std::vector<int>& eventos, pl::TnDMConexao* con) {
  constexpr std::size_t kPorComando = 8;
  std::vector<std::vector<pl::Variant>> linhas;
  for (std::size_t i = 0; i < eventos.size(); i += kPorComando) {
    std::vector<pl::Variant> linha{pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                   pl::Variant(c.FCodigoPerCalc)};
    for (std::size_t k = 0; k < kPorComando; ++k)
      linha.emplace_back(eventos[std::min(i + k, eventos.size() - 1)]);
    linhas.push_back(std::move(linha));
  }
  if (!linhas.empty()) pl::ExecutarSQLLote("CalculoEventoDel2", linhas, con, true);
}

// The new rows that would store again what the period's row already holds
// (values, origin and user; the moment of the write aside) are left out, and
// so is their event from those removed first: rewriting them only leaves
// record versions behind. Only where the recorded rows read at the start of
// the run are still those of the table: the contract's rows are written once
// in the run (not in the two passes of a company with processes).
void TirarEventosInalterados(const TCalculoContainer& c, std::vector<int>& eventos,
                             pl::TCommandInsert& bloco) {
  pl::TnClientDataSet* gravados = c.curCalculoEventoRecalcImp.get();
  if (c.FEmpresaTemProcessos || gravados == nullptr || !gravados->Active() || bloco.Count() == 0) return;
  const pl::TField* origem = gravados->FindField("ORIGEMDADO");
  const pl::TField* usuario = gravados->FindField("CODIGOUSUARIO");
  if (origem == nullptr || usuario == nullptr) return;
  enum { kEmpresa, kContrato, kPeriodo, kEvento, kBase, kRefer, kValor, kOrigem, kUsuario };
  auto igual = [](const pl::Variant& novo, const pl::TField& f, bool inteiro) {
    if (novo.IsNull() || novo.IsEmpty() || f.IsNull()) return (novo.IsNull() || novo.IsEmpty()) && f.IsNull();
    return inteiro ? novo.AsInteger() == f.AsInteger() : novo.AsFloat() == f.AsFloat();
  };
  auto linhas = bloco.RetirarLinhas();
  std::map<int, bool> inalterado;  // event -> every new row of it stores what is there
  for (const auto& l : linhas) {
    const int evento = l.at(kEvento).AsInteger();
    const bool mesmo =
        l.size() > kUsuario && l[kEmpresa].AsInteger() == c.FCodigoEmpresa &&
        l[kContrato].AsInteger() == c.FCodigoFuncContr && l[kPeriodo].AsInteger() == c.FCodigoPerCalc &&
        container_busca::Localizar(*gravados, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                               pl::Variant(evento)}) &&
        igual(l[kBase], *gravados->Fields(3), false) && igual(l[kRefer], *gravados->Fields(4), false) &&
        igual(l[kValor], *gravados->Fields(5), false) && igual(l[kOrigem], *origem, true) &&
        igual(l[kUsuario], *usuario, true);
    auto [it, novo] = inalterado.try_emplace(evento, mesmo);
    if (!novo) it->second = it->second && mesmo;
  }
  for (const auto& l : linhas)
    if (!inalterado[l.at(kEvento).AsInteger()]) bloco.AddValues(l);
  std::erase_if(eventos, [&](int ev) {
    const auto it = inalterado.find(ev);
    return it != inalterado.end() && it->second;
  });
}

// The events' new rows. On Firebird a row is written over its earlier one
// (a delete and a new insert leave garbage that the next read of the period
// pays for); only the events no longer recorded lose their row. Elsewhere
// the earlier rows go first and the new ones are inserted.
void GravarEventosRegravados(const TCalculoContainer& c, const std::vector<int>& regravados,
                             pl::TCommandInsert& bloco, pl::TnDMConexao* con) {
  std::vector<int> eventos = regravados;
  TirarEventosInalterados(c, eventos, bloco);
  const pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  if (conexao == nullptr || conexao->PegarTipoCon() != pl::TTipoCon::FireBird) {
    RemoverEventosAGravar(c, eventos, con);
    GravarBlocoCommandInsert(bloco, con);
    return;
  }
  constexpr std::size_t kColEvento = 3;  // CodigoEvento in the rows
  auto linhas = bloco.RetirarLinhas();
  std::set<int> gravados;
  for (const auto& linha : linhas) gravados.insert(linha.at(kColEvento).AsInteger());
  std::vector<int> sobras;
  for (int ev : eventos)
    if (!gravados.count(ev)) sobras.push_back(ev);
  RemoverEventosAGravar(c, sobras, con);
  if (!linhas.empty()) pl::ExecutarSQLLote("CalculoEventoUpdIns", linhas, con, true);
}

}  // namespace

bool RegravaEventoRecalculo(const TCalculoContainer& c, const TDadosEvento& ev, bool comReferencia) {
  const int codigo = ev.CodigoEvento;
  if (c.FRecalcBaseImpostos && ev.CodigoEstrut.rfind("98", 0) == 0) return true;
  if (c.FRecalcAcumuladores && codigo > 5000) return true;
  if (c.FRecalcEvento3031 && Evento3031(codigo)) return true;
  // A recorded item whose base the run computed (option 256).
  if (comReferencia && c.FRecalcBaseItensGravados && codigo < 5000 &&
      container_busca::Localizar(
          c.curCalculoEventoRecalcImp,
          {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(codigo)}))
    return true;
  if (!comReferencia || !c.FRecalcBaseReferImpostos || codigo >= 5000) return false;
  const bool referencia = ev.ReferEvento == treHora || ev.ReferEvento == trePercentual ||
                          (ev.ReferEvento == treMedia && (ev.CodigoProced == 23 || ev.CodigoProced == 24));
  return referencia &&
         container_busca::Localizar(c.curEventoRecalcImp, {pl::Variant(c.FCodigoEmpresa),
                                                           pl::Variant(c.FCodigoFuncContr), pl::Variant(codigo)});
}

void GravarRecalculoImpostos(TCalculoContainer& c, bool funcDemitido, TnBlocosGravacao& blocos,
                             TnApoioGravacaoNormal& apoio, const TnApoioRecalculoImpostos& recalc,
                             pl::TnDMConexao* con) {
  const int tipo = c.FCodigoTipoCalc;
  const bool comProcessos = c.FCalculoComProcessos;
  const bool so3031 = c.FRecalcEvento3031;
  const bool impostos = c.FRecalcOutraTabelas || c.FRecalcINSSDesoneracao;

  TnGRCSGravacao grcs{};
  const int tipos[5] = {1, 4, 3, 2, 5};
  const int sindicato = Aberto(c.FcurFuncionario.get()) ? Inteiro(*c.FcurFuncionario, "CODIGOSIND") : 0;
  for (int i = 0; i < 5; ++i) {
    grcs[i].CodigoSind = static_cast<std::int16_t>(sindicato);
    grcs[i].TipoGRCS = tipos[i];
  }
  TDadoIRRF irrf{};
  std::map<int, double> parcelamentoLocal;
  std::map<int, double>& parcelamento =
      apoio.DicValorParcelamento != nullptr ? *apoio.DicValorParcelamento : parcelamentoLocal;
  parcelamento.clear();
  const pl::Variant periodo({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc});

  try {
    // The employee's rows go to the server together (one round trip on
    // PostgreSQL); a failing one raises here, inside this block, or, waiting
    // for the run's group of employees, with this block's label.
    pl::TRotuloGravacao rotulo(con != nullptr ? con : pl::nDMConexao(), kRotuloRecalculo);
    pl::TAdiamentoGravacao adiamento(con != nullptr ? con : pl::nDMConexao());
    const bool temRateio = !c.FRateioCalculado.empty();
    if (c.FRecalcPlanoSaude) pl::ExecutarSQLDireto("CalculoFuncPlanoSaudeDel", periodo, con);
    if (c.FRecalcOutraTabelas) {
      pl::ExecutarSQLDireto("ImpostoCalculoDel", periodo, con);
      pl::ExecutarSQLDireto("IRRFFolhaDel2", periodo, con);
      pl::ExecutarSQLDireto("GRCSDel", periodo, con);
    }
    if (c.FRecalcPensaoJudicial) pl::ExecutarSQLDireto("CalculoPensaoDel", periodo, con);

    Passo(apoio.CarregarValorEvento, "CarregarValorEvento")();
    std::vector<int> regravados;  // events whose earlier row goes before the new one
    auto porteEmpresa = [&] { return apoio.PorteEmpresa ? apoio.PorteEmpresa() : c.GetPorteEmpresa(); };
    auto resumo = std::make_unique<TDadosImpostoCalculo>(0, 0, 0);

    // The event's taxes, per class type or into the summary record.
    auto acumularImpostos = [&](TDadosEvento& ev, bool porte) {
      if (!c.FUtilCalcProfNovo) {
        Passo(apoio.CalcularImpostoCalculo, "CalcularImpostoCalculo")(*resumo, ev, tiNenhum, porte);
        return;
      }
      for (const auto& contrato : c.FContratosTipoAula) {
        const int tipoAula = contrato.first;
        TEventoTipoAula* parte = nullptr;
        if (!c.EncontrarEventoTipoAula(ev.CodigoEvento, tipoAula, parte, false) || parte == nullptr) continue;
        parte->Gravar = ev.Gravar;
        parte->GravarEvento = ev.GravarEvento;
        TDadosImpostoCalculo& imp = Passo(apoio.EncontrarImpostoCalc, "EncontrarImpostoCalc")(0, 0, tipoAula);
        Passo(apoio.CalcularImpostoCalculo, "CalcularImpostoCalculo")(imp, *parte, tiNenhum, porte);
      }
    };

    for (auto& ptr : c.FEventoCalculado) {
      TDadosEvento& ev = *ptr;
      if (so3031 && !Evento3031(ev.CodigoEvento)) continue;
      if (Um(ev.CodigoEvento, {5041, 5042, 5043}) && ev.Valor < 0) {
        ev.Valor = 0;
        ev.Gravar = false;
      } else if (ev.CodigoEvento == 5043) {
        ReconstruirAvos5043(c, ev, recalc.CategoriaeSocial);
      }
      if (ev.CodigoEvento >= 12000) ev.Gravar = false;

      if (ev.Gravar && ev.GravarEvento && RegravaEventoRecalculo(c, ev, true)) {
        regravados.push_back(ev.CodigoEvento);
        if (Um(tipo, {5, 6, 7, 15, 61}) && ev.Valor > 0 && !funcDemitido)
          Passo(apoio.RatearAntesGravar, "RatearAntesGravar")(ev);
        Passo(apoio.AcumularEventoPis, "AcumularEventoPis")(ev);
        Passo(apoio.CorrigirEventoPis, "CorrigirEventoPis")(ev);
        Passo(apoio.InserirEvento, "InserirEvento")(ev);
      }

      if (c.FRecalcPensaoJudicial && !funcDemitido && tipo != 8 && ev.CodigoProced == 55 && ev.Valor > 0)
        Passo(recalc.GravarPensaoJudRecalc, "GravarPensaoJudRecalc")(ev.CodigoEstrut, ev.Valor);
      if (c.FRecalcOutraTabelas) {
        if (!temRateio) acumularImpostos(ev, Um(porteEmpresa(), {2, 4, 6, 7}));
        if (tipo != 8 && Um(ev.CodigoProced, {38, 50, 51, 52, 53, 72}))
          Passo(apoio.AcumularGRCS, "AcumularGRCS")(ev, grcs);
        if (!funcDemitido && ev.CodigoProced == 81) Passo(apoio.AcumularIRRF, "AcumularIRRF")(ev, irrf);
      } else if (c.FRecalcINSSDesoneracao && !temRateio) {
        acumularImpostos(ev, Um(porteEmpresa(), {2, 4, 6}));
      }
    }

    c.AvisosDosEventosConfiguracoesInvalidas();
    RemoverDiferencasAGravar(c, con);
    InserirEventoDiferenca(c, blocos.DiferencaCalculoEvento, con);
    GravarEventosRegravados(c, regravados, blocos.CalculoEvento, con);
    RemoverParcelasAGravar(c, parcelamento, con);
    GravarFuncPerCalculoPgto(c, parcelamento, con);
    GravarBlocoCommandInsert(blocos.MemoriaCalculo, con);
    if (c.FRecalcPlanoSaude) Passo(apoio.GravarPlanoSaude, "GravarPlanoSaude")(false);

    if (impostos && !temRateio) GravarImpostos(c, c.FUtilCalcProfNovo ? nullptr : resumo.get(), apoio);
    resumo.reset();

    if (comProcessos && c.FRecalcOutraTabelas) {
      DefinirOrigemIRRF(tipo, apoio.OrigemIRRF);
      GravarIRRFs(irrf, apoio);
      Passo(apoio.GravarGRCS, "GravarGRCS")(grcs);
    }

    if (temRateio) {
      Passo(apoio.CarregarValorRateio, "CarregarValorRateio")();
      std::set<int> removidos;
      int i = 0;
      for (auto& ptr : c.FRateioCalculado) {
        TDadosRateio& parte = *ptr;
        const int seq = ++i;
        if (so3031 && !Evento3031(parte.CodigoEvento)) continue;
        if (Um(parte.CodigoEvento, {5041, 5042, 5043}) && parte.Valor < 0) {
          parte.Valor = 0;
          parte.Gravar = false;
        }
        if (parte.CodigoEvento >= 12000) parte.Gravar = false;
        if (impostos) {
          bool porte = false;
          pl::TnClientDataSet* outra = c.FcurOutraEmpEmp.get();
          if (Aberto(outra) && parte.CodigoOutEmp > 0 &&
              outra->Locate("CODIGOEMPRESA;CODIGOOUTEMP", pl::Variant({c.FCodigoEmpresa, parte.CodigoOutEmp})))
            porte = Um(Inteiro(*outra, "PORTEEMP"), {2, 4, 7});
          else
            porte = Um(porteEmpresa(), {2, 4, 6, 7});
          TDadosImpostoCalculo& imp = Passo(apoio.EncontrarImpostoCalc, "EncontrarImpostoCalc")(
              parte.CodigoCentroCusto, parte.CodigoOutEmp, parte.CodigoProfTipoAula);
          Passo(apoio.CalcularImpostoCalculo, "CalcularImpostoCalculo")(imp, parte, tiNenhum, porte);
        }
        if (parte.GetGravar() && parte.GetGravarEvento() && RegravaEventoRecalculo(c, parte, false)) {
          // The event's earlier shares go before its first new one (they
          // were numbered per event, the new ones run on).
          if (comProcessos && removidos.insert(parte.CodigoEvento).second)
            pl::ExecutarSQLDireto(
                "CalculoRateioDel2",
                pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, parte.CodigoEvento, c.FCodigoPerCalc}), con);
          Passo(apoio.InserirRateio, "InserirRateio")(seq, parte);
        }
      }
      if (comProcessos)
        GravarBlocoCommandInsert(blocos.CalculoRateio, con);
      else
        blocos.CalculoRateio.LimparValues();
      if (impostos) GravarImpostos(c, nullptr, apoio);
    }

    Passo(recalc.LimpaListaEventoRateio, "LimpaListaEventoRateio")();
    adiamento.Concluir();
  } catch (const std::exception& e) {
    blocos.Limpar();
    throw pl::Exception(std::string(kRotuloRecalculo) + e.what());
  }
}
