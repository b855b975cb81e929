#pragma once
// A procedure of the tests on an in-memory container: its own step answers
// the values the test gives per class type, and the steps that other units
// of the frame own are replaced by plain stand-ins.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste_procedimento {

using teste_container::TColuna;

// The company's employer-contribution option answered without a database
// while the object lives (the pack asks it of launched hour values).
class TRespostaPatronaleSocial {
 public:
  explicit TRespostaPatronaleSocial(bool usa) {
    UsarCalculoPatronaleSocialAtual() = [usa](int, pl::TDateTime) { return usa; };
  }
  ~TRespostaPatronaleSocial() { UsarCalculoPatronaleSocialAtual() = nullptr; }
  TRespostaPatronaleSocial(const TRespostaPatronaleSocial&) = delete;
  TRespostaPatronaleSocial& operator=(const TRespostaPatronaleSocial&) = delete;
};

// Columns "C0".."Cn-1", floats unless given another type.
inline std::vector<TColuna> Colunas(int n, std::initializer_list<std::pair<int, pl::TFieldType>> tipos) {
  std::vector<TColuna> c;
  for (int i = 0; i < n; ++i) c.push_back({"C" + std::to_string(i)});
  for (auto [i, t] : tipos) c[i].Tipo = t;
  return c;
}

class TProcTeste : public TmoxOProcedBase {
 public:
  // Value set by the procedure's own step, by class type (0: the event).
  std::map<int, double> Valores;
  double Base = 0;
  double Referencia = 0;
  bool Calcula = true;
  std::function<void(int)> Passo;  // replaces the whole own step when given

  // Base rows the frame passed to the type step (reference, util, type, sign).
  std::vector<std::tuple<int, int, int, int>> Tipos;

  bool CalcularEvento(int) override { return true; }
  void CalcularTipo(int ref, int util, int tipo, std::int8_t sinal) override {
    Tipos.emplace_back(ref, util, tipo, sinal);
    TmoxOProcedBase::CalcularTipo(ref, util, tipo, sinal);
  }
  bool ExecutarInterno(int evento) override {
    if (Passo) {
      Passo(evento);
      return Calcula;
    }
    auto it = Valores.find(GetCodigoProfTipoAula());
    SetResultadoValor(it != Valores.end() ? it->second : 0);
    SetResultadoBase(Base);
    SetResultadoReferencia(Referencia);
    return Calcula;
  }
};

// Binds the steps that belong to other units to plain stand-ins.
inline void SubstituirPassosExternos(TmoxOProcedBasePack& p, bool tipoAulaSeparado = false) {
  p.FRecalcularImpostos = [](int) { return true; };
  p.FCalcular13AdtoFerias = [](int) { return true; };
  p.FCalcularValorAnterior = [](int) { return true; };
  p.FCalcularPropFerias = [](int) { return true; };
  p.FCalcularAcumuladores = [](int) {};
  p.FCalcularRateio = [](int) {};
  p.FMontarRateio = [](int) {};
  p.FMontarRateioBase = [](int, int, std::int8_t) {};
  p.FIntegrarResilicao = [](int) {};
  p.FDepoisExecutarTipoAula = [](int) {};
  p.FCalculoEstaIntegralizandoResilicao = [](int) { return false; };
  p.FEventoTipoAulaSeparado = [tipoAulaSeparado] { return tipoAulaSeparado; };
  p.FPegarTipoQuebraCaixa = [] { return tnqcPercentual; };
  p.FPegarAvosCalculado = [] { return TInformAvos{}; };
}

// Event settings of the event cursor, with the minimum and maximum columns.
struct TEventoLimite {
  int Codigo = 0;
  int Proced = 1;
  std::string Estrut = "01.01.01.01";
  int Refer = 2;
  double Minimo = 0;
  double Maximo = 0;
  std::string Descricao = "Evento";
};

inline std::unique_ptr<pl::TnClientDataSet> CursorEventos(const std::vector<TEventoLimite>& eventos) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < 48; ++i) {
    switch (i) {
      case 0:
        colunas.push_back({"ORDEMCALCULO"});
        break;
      case 1:
        colunas.push_back({"CODIGOEVENTO"});
        break;
      case 2:
        colunas.push_back({"CODIGOPROCED"});
        break;
      case 3:
        colunas.push_back({"CODIGOESTRUT", pl::ftString});
        break;
      case 4:
        colunas.push_back({"REFEREVENTO"});
        break;
      case 6:
        colunas.push_back({"VALORCALCULO", pl::ftFloat});
        break;
      case 7:
        colunas.push_back({"VALORMINIMO", pl::ftFloat});
        break;
      case 8:
        colunas.push_back({"VALORMAXIMO", pl::ftFloat});
        break;
      case 25:
        colunas.push_back({"GRAVAREVENTO", pl::ftString});
        break;
      case 42:
        colunas.push_back({"DESCREVENTO", pl::ftString});
        break;
      default:
        colunas.push_back({"C" + std::to_string(i)});
    }
  }
  std::vector<std::vector<pl::Variant>> linhas;
  int ordem = 0;
  for (const auto& e : eventos) {
    std::vector<pl::Variant> l(48, pl::Variant(0));
    l[0] = ++ordem;
    l[1] = e.Codigo;
    l[2] = e.Proced;
    l[3] = e.Estrut;
    l[4] = e.Refer;
    l[6] = 0.0;
    l[7] = e.Minimo;
    l[8] = e.Maximo;
    l[25] = "1";
    l[42] = e.Descricao;
    linhas.push_back(l);
  }
  return teste_container::Cursor(colunas, linhas, "CODIGOEVENTO");
}

// Event-base rows: reference event, sign, util event, type, util structure,
// calculation value, procedure of the reference event.
struct TLinhaBase {
  int Evento, Sinal, Util, Tipo;
  int Proced = 1;
};
inline std::unique_ptr<pl::TnClientDataSet> CursorBase(const std::vector<TLinhaBase>& linhas) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& b : linhas) l.push_back({b.Evento, b.Sinal, b.Util, b.Tipo, "01.01.01.01", 0.0, b.Proced});
  return teste_container::Cursor({{"CODIGOEVENTO"},
                                  {"OPERADOR"},
                                  {"CODIGOEVENTOUTIL"},
                                  {"CODIGOTIPO"},
                                  {"CODIGOESTRUT", pl::ftString},
                                  {"VALORCALCULO", pl::ftFloat},
                                  {"CODIGOPROCEDREF"}},
                                 l, "CODIGOEVENTO");
}
inline std::unique_ptr<pl::TnClientDataSet> CursorFormula(
    const std::vector<std::tuple<int, int, std::string>>& linhas) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& [e, t, f] : linhas) l.push_back({e, t, f});
  return teste_container::Cursor({{"CODIGOEVENTO"}, {"CODIGOTIPO"}, {"FORMULA", pl::ftString}}, l,
                                 "CODIGOEVENTO;CODIGOTIPO");
}

// Container of one employee (company 1, contract 7) with its procedure.
class TCenario {
 public:
  TCenario(std::initializer_list<TEventoLimite> eventos, bool tipoAulaSeparado = false)
      : TCenario(std::vector<TEventoLimite>(eventos), tipoAulaSeparado) {}
  explicit TCenario(const std::vector<TEventoLimite>& eventos, bool tipoAulaSeparado = false) {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.RegistrarFormulas();
    c.FcurEvento = CursorEventos(eventos);
    c.FCloneCurEvento = CursorEventos(eventos);
    TipoContrato("");
    proc.SetContainer()(&c);
    SubstituirPassosExternos(proc.BasePack(), tipoAulaSeparado);
    pl::MemCalc()->NovaMemoria();
  }

  void TipoContrato(const std::string& porDias) {
    std::vector<TColuna> colunas;
    for (int i = 0; i < 13; ++i)
      colunas.push_back({"C" + std::to_string(i), i == 12 ? pl::ftString : pl::ftInteger});
    std::vector<pl::Variant> linha(13, pl::Variant(0));
    linha[12] = porDias;
    c.FcurTipoContrato = teste_container::Cursor(colunas, {linha});
  }

  // Runs the event as the run does: the event cursor on it, then Executar.
  void Executar(int evento) {
    c.FcurEvento->FindKey({pl::Variant(evento)});
    proc.Executar()(evento);
  }

  TDadosEvento& Evento(int codigo) { return *c.GetEvento(codigo); }
  // A base event already calculated for the employee.
  TDadosEvento& Calculado(int codigo, double valor, double base = 0, double referencia = 0) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, true);
    e->Valor = valor;
    e->Base = base;
    e->Referencia = referencia;
    return *e;
  }

  TCalculoContainer c;
  TProcTeste proc;
  TmoxOProcedBasePack& pack() { return proc.BasePack(); }
};

}  // namespace teste_procedimento
