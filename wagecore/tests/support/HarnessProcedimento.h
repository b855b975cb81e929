#pragma once
// Runs one numbered procedure, created by its registered name, on one event
// of one employee through the engine's own procedure frame and calculation
// container. The input cursors are in memory: each helper takes the columns
// a test needs by position and fills the others with 0. The result is the
// event's calculated record, its type totals, its memory lines and the
// notices of the calculation.
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste {

// Values of one row by column position; the other columns read 0.
using TValores = std::map<int, pl::Variant>;

// What an event left after the procedure ran.
struct TResultadoEvento {
  bool Calculado = false;  // the event has a record in the container
  double Valor = 0, Base = 0, Referencia = 0;
  bool Gravar = false, Acumular = false;
  std::string Memoria;  // the event's memory lines, one per line, indented
};

class THarnessProcedimento {
 public:
  static constexpr int kEmpresa = 1;
  static constexpr int kContrato = 7;

  explicit THarnessProcedimento(int tipoCalculo = tncfNormal, pl::TDateTime compet = pl::EncodeDate(2024, 3, 1)) {
    c.FCodigoEmpresa = kEmpresa;
    c.FCodigoFuncContr = kContrato;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipoCalculo);
    Competencia(compet);
    c.RegistrarFormulas();
    Funcionario({});
    Salario({});
    CfgEmpresa({});
    TipoContrato({});
    Sindicato({});
    Rescisao({});
    pl::MemCalc()->NovaMemoria();
  }

  void Competencia(pl::TDateTime compet) {
    c.FCompet = compet;
    c.FDataInicial = compet;
    c.FDataFinal = pl::EncodeDate(pl::YearOf(compet), pl::MonthOf(compet), pl::DaysInMonth(compet));
  }
  void Memoria(bool ligada) { c.SetUtilMemCalc(ligada); }
  // The employee's monthly workload in minutes.
  void CargaMensal(int minutos) { c.FPreCalculo->FCargaHoraMensal = minutos; }

  // ---- Input cursors ----------------------------------------------------------
  // A cursor of `n` columns with one row per entry; columns 0 and 1 are the
  // company and the contract when `chaveFuncionario` (filled when not given).
  static std::unique_ptr<pl::TnClientDataSet> CursorPosicional(int n, const std::vector<TValores>& linhas,
                                                               bool chaveFuncionario,
                                                               const std::map<int, std::string>& nomes = {}) {
    // A value past the last column widens the cursor rather than writing past its rows.
    for (const auto& l : linhas)
      if (!l.empty()) n = std::max(n, l.rbegin()->first + 1);
    for (const auto& [i, _] : nomes) n = std::max(n, i + 1);
    std::vector<teste_container::TColuna> colunas;
    for (int i = 0; i < n; ++i) {
      teste_container::TColuna col{"C" + std::to_string(i)};
      if (auto it = nomes.find(i); it != nomes.end()) col.Nome = it->second;
      if (chaveFuncionario && i == 0) col.Nome = "CODIGOEMPRESA";
      if (chaveFuncionario && i == 1) col.Nome = "CODIGOFUNCCONTR";
      for (const auto& l : linhas)
        if (auto v = l.find(i); v != l.end()) col.Tipo = Tipo(v->second);
      colunas.push_back(col);
    }
    std::vector<std::vector<pl::Variant>> rows;
    for (const auto& l : linhas) {
      std::vector<pl::Variant> r(n, pl::Variant(0));
      for (int i = 0; i < n; ++i)
        if (colunas[i].Tipo == pl::ftString) r[i] = std::string();
      if (chaveFuncionario) {
        r[0] = kEmpresa;
        r[1] = kContrato;
      }
      for (const auto& [i, v] : l) r[i] = v;
      rows.push_back(std::move(r));
    }
    return teste_container::Cursor(colunas, rows, chaveFuncionario ? "CODIGOEMPRESA;CODIGOFUNCCONTR" : "");
  }

  // The employee cursor begins with the calculation order, then company and
  // contract.
  void Funcionario(TValores v) {
    v.emplace(0, 1);
    v.emplace(1, kEmpresa);
    v.emplace(2, kContrato);
    c.FcurFuncionario = CursorPosicional(50, {v}, false,
                                         {{0, "ORDEMCALCULO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}});
  }
  void Salario(const TValores& v) { c.FcurFuncSalario = CursorPosicional(12, {v}, true); }
  // Column 0 is the company.
  void CfgEmpresa(TValores v) {
    v.emplace(0, kEmpresa);
    c.FcurCfgEmpresaMox = CursorPosicional(40, {v}, false, {{0, "CODIGOEMPRESA"}});
  }
  void TipoContrato(const TValores& v) { c.FcurTipoContrato = CursorPosicional(20, {v}, false); }
  void Sindicato(const TValores& v) { c.curSindicato = CursorPosicional(121, {v}, false); }
  void Rescisao(const TValores& v) { c.curRescisao = CursorPosicional(40, {v}, true); }
  void Vales(const std::vector<TValores>& linhas) { c.FcurVale = CursorPosicional(25, linhas, true); }
  // Stability periods: final date and the motive's change kind.
  void Estabilidades(const std::vector<TValores>& linhas) {
    c.FcurFuncEstabil = CursorPosicional(10, linhas, true, {{2, "DATAINICIAL"}, {3, "DATAFINAL"}, {9, "TIPOALTERACAO"}});
  }
  // Working-time agreements: adhesion kind and reduction percentage.
  void Acordos(const std::vector<TValores>& linhas) {
    c.FcurReducaoContratoTrabalho =
        CursorPosicional(9, linhas, true, {{2, "DATAACORDO"}, {4, "TIPOADESAO"}, {8, "PERCREDUCAO"}});
  }
  // Events recorded for the employee by other calculations of the period.
  struct TCalculoAnterior {
    std::string Estrut;
    int Evento = 0;
    pl::TDateTime Compet = 0;
    int PerCalculo = 1;
    double Valor = 0;
    int TipoCalc = tncfNormal;
  };
  void CalculosAnteriores(const std::vector<TCalculoAnterior>& linhas) {
    std::vector<std::vector<pl::Variant>> rows;
    for (const auto& l : linhas)
      rows.push_back({l.Estrut, l.Evento, teste_container::D(l.Compet), l.PerCalculo, 0.0, 0.0, l.Valor, l.TipoCalc});
    c.FcurCalculoEvento = teste_container::Cursor({{"CodigoEstrut", pl::ftString},
                                                   {"CodigoEvento"},
                                                   {"Compet", pl::ftDate},
                                                   {"CodigoPerCalculo"},
                                                   {"BaseEvento", pl::ftFloat},
                                                   {"ReferEvento", pl::ftFloat},
                                                   {"ValorEvento", pl::ftFloat},
                                                   {"CodigoTipoCalc"}},
                                                  rows, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  }

  // Values launched for the employee's events (fixed events).
  struct TLancamento {
    int Evento = 0;
    double Referencia = 0;
    double Valor = 0;
  };
  void Lancamentos(const std::vector<TLancamento>& linhas) {
    std::vector<TValores> l;
    for (const auto& x : linhas)
      l.push_back({{2, EstruturaDe(x.Evento)}, {3, x.Evento}, {4, x.Referencia}, {5, x.Valor}, {10, std::string()}});
    c.FcurEventoFixo = CursorPosicional(11, l, true, {{2, "CODIGOESTRUT"}, {3, "CODIGOEVENTO"}});
    c.FcurEventoFixo->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO");
  }

  // Takes cursors loaded by the run's own loaders (from a database) out of
  // another container, by the container's cursor names, each positioned on
  // the harness's employee (columns CODIGOEMPRESA and CODIGOFUNCCONTR).
  void TomarCursores(TCalculoContainer& origem, const std::vector<std::string>& nomes) {
    for (const auto& nome : nomes) {
      auto& destino = c.Cursor(nome);
      destino = std::move(origem.Cursor(nome));
      if (!destino) throw std::runtime_error(nome + " não carregado");
      const pl::TField* emp = destino->FindField("CODIGOEMPRESA");
      const pl::TField* fun = destino->FindField("CODIGOFUNCCONTR");
      for (destino->First(); !destino->Eof() && emp && fun; destino->Next())
        if (emp->AsInteger() == c.FCodigoEmpresa && fun->AsInteger() == c.FCodigoFuncContr) break;
    }
  }

  // ---- Events -----------------------------------------------------------------
  teste_container::TEventoCfg& Evento(int codigo, const std::string& estrut, int proced, int refer = 1) {
    auto e = teste_container::Evento(static_cast<int>(eventos_.size()) + 1, codigo, estrut, refer, proced);
    e.Descricao = "Evento " + std::to_string(codigo);
    eventos_.push_back(e);
    return eventos_.back();
  }
  // An event already calculated for the employee.
  TDadosEvento& Calculado(int codigo, double valor, double base = 0, double referencia = 0) {
    MontarEventos();
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(codigo, e, true);
    e->Valor = valor;
    e->Base = base;
    e->Referencia = referencia;
    return *e;
  }
  // A base row of the event: the util event's amount of the given type.
  void Base(int evento, int util, int tipo, int sinal = 1, double valorCalculo = 0) {
    bases_.push_back({evento, sinal, util, tipo, valorCalculo});
  }
  // A type total of the event already summed (types with no base row keep it).
  void Total(int evento, int tipo, double valor) { c.EncontrarTipo(evento, 0, tipo)->Total = valor; }

  // ---- Pre-calculated hours ------------------------------------------------------
  void Situacao(int tipoSit, int diurnas, int noturnas = 0) {
    TDadosSituacao* h = nullptr;
    c.EncontrarTipoSit(h, static_cast<TnTipoSit>(tipoSit), true);
    h->HorasDiurnas = diurnas;
    h->HorasNoturnas = noturnas;
  }

  // Teacher calculation: one class-type contract and its situation minutes.
  void ContratoTipoAula(int tipoAula, const std::string& descricao) {
    c.FUtilCalcProfNovo = true;
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = tipoAula;
    contrato->DescrTipoAula = descricao;
    c.FContratosTipoAula[tipoAula] = std::move(contrato);
    tiposAula_.push_back({{2, tipoAula}, {10, descricao}});
    c.FcurFuncContratoProf = CursorPosicional(11, tiposAula_, true);
  }
  void SituacaoTipoAula(int tipoAula, int tipoSit, int diurnas, int noturnas = 0) {
    TDadosSituacaoTipoAula* h = nullptr;
    c.EncontrarTipoSitTipoAula(h, static_cast<TnTipoSit>(tipoSit), tipoAula, true);
    h->HorasDiurnas = diurnas;
    h->HorasNoturnas = noturnas;
  }
  void TotalTipoAula(int evento, int tipoAula, int tipo, double valor) {
    c.EncontrarTipo(evento, tipoAula, tipo)->Total = valor;
  }

  // ---- Running ----------------------------------------------------------------
  // The procedure of the event's code ("TmoxOProced" + three digits),
  // created once through the class registry.
  TmoxOProcedBase& Procedimento(int proced) {
    auto& p = procs_[proced];
    if (!p) {
      std::string codigo = std::to_string(proced);
      codigo.insert(0, codigo.size() < 3 ? 3 - codigo.size() : 0, '0');
      const std::string nome = "TmoxOProced" + codigo;
      auto obj = pl::CriarObjeto(nome);
      auto* bruto = dynamic_cast<TmoxOProcedBase*>(obj.get());
      if (bruto == nullptr) throw std::runtime_error(nome + " não é um procedimento");
      obj.release();
      p.reset(bruto);
    }
    return *p;
  }

  TResultadoEvento Executar(int evento) {
    MontarEventos();
    const int proced = ProcedDoEvento(evento);
    TmoxOProcedBase& p = Procedimento(proced);
    p.SetContainer()(&c);
    if (!c.FcurEvento->FindKey({pl::Variant(evento)})) throw std::runtime_error("evento ausente");
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    m.IdEvento = 0;
    p.Executar()(evento);
    TResultadoEvento r;
    TDadosEvento* e = nullptr;
    r.Calculado = c.GetEvento(evento, e);
    if (r.Calculado) {
      r.Valor = e->Valor;
      r.Base = e->Base;
      r.Referencia = e->Referencia;
      r.Gravar = e->Gravar;
      r.Acumular = e->Acumular;
    }
    if (m.IdEvento != 0 && m.Linha(m.IdEvento) != nullptr) EscreverMemoria(m, m.IdEvento, 0, r.Memoria);
    return r;
  }

  double TotalTipo(int evento, int tipo) { return c.EncontrarTipo(evento, 0, tipo)->Total; }
  pl::TnAviso& Avisos() { return *c.FGerenteAviso; }
  // The texts of the notices, one per line.
  std::string TextoAvisos() {
    std::string s;
    for (const auto& g : Avisos().Grupos()) {
      s += g.Titulo + "\n";
      for (const auto& a : g.Itens) s += "  " + a.Texto + "\n";
    }
    return s;
  }

  TCalculoContainer c;

 private:
  static pl::TFieldType Tipo(const pl::Variant& v) {
    switch (v.Type()) {
      case pl::VarType::String: return pl::ftString;
      case pl::VarType::Double: return pl::ftFloat;
      case pl::VarType::Date: return pl::ftDate;
      case pl::VarType::Boolean: return pl::ftBoolean;
      default: return pl::ftInteger;
    }
  }

  void MontarEventos() {
    if (montados_ == eventos_.size() && basesMontadas_ == bases_.size()) return;
    c.FcurEvento = teste_container::CursorEvento(eventos_, "CODIGOEVENTO");
    c.FCloneCurEvento = teste_container::CursorEvento(eventos_, "CODIGOEVENTO");
    // Every event applies to the harness's calculation type.
    std::vector<std::vector<pl::Variant>> tipos;
    for (const auto& e : eventos_) tipos.push_back({e.Codigo, int(c.FCodigoTipoCalc)});
    c.FcurEventoTipoCalc =
        teste_container::Cursor({{"CODIGOEVENTO"}, {"CODIGOTIPOCALC"}}, tipos, "CODIGOEVENTO;CODIGOTIPOCALC");
    if (!bases_.empty()) {
      std::vector<std::vector<pl::Variant>> l;
      for (const auto& b : bases_) l.push_back({b.Evento, b.Sinal, b.Util, b.Tipo, "01.01.01.01", b.ValorCalculo, 0});
      c.FcurEventoBase = teste_container::Cursor({{"CODIGOEVENTO"},
                                                  {"OPERADOR"},
                                                  {"CODIGOEVENTOUTIL"},
                                                  {"CODIGOTIPO"},
                                                  {"CODIGOESTRUT", pl::ftString},
                                                  {"VALORCALCULO", pl::ftFloat},
                                                  {"CODIGOPROCEDREF"}},
                                                 l, "CODIGOEVENTO");
    }
    montados_ = eventos_.size();
    basesMontadas_ = bases_.size();
  }

  std::string EstruturaDe(int evento) const {
    for (const auto& e : eventos_)
      if (e.Codigo == evento) return e.Estrut;
    return {};
  }

  int ProcedDoEvento(int evento) const {
    for (const auto& e : eventos_)
      if (e.Codigo == evento) return e.Proced;
    throw std::runtime_error("evento ausente");
  }

  static void EscreverMemoria(pl::TnDMMemoriaCalculo& m, int id, int nivel, std::string& s) {
    const pl::TnLinhaMemCalc* l = m.Linha(id);
    if (l == nullptr) return;
    s += std::string(nivel * 2, ' ') + l->Texto;
    if (l->Valor != 0) s += " = " + pl::FloatToStr(l->Valor);
    s += "\n";
    for (int f : m.Filhos(id)) EscreverMemoria(m, f, nivel + 1, s);
  }

  struct TBase {
    int Evento, Sinal, Util, Tipo;
    double ValorCalculo = 0;
  };
  std::vector<teste_container::TEventoCfg> eventos_;
  std::vector<TBase> bases_;
  std::vector<TValores> tiposAula_;
  size_t montados_ = static_cast<size_t>(-1);
  size_t basesMontadas_ = 0;
  std::map<int, std::unique_ptr<TmoxOProcedBase>> procs_;
};

// Tests of procedures: the frame reads the company's eSocial settings from
// the database when it accumulates an event, so the suite opens one fresh
// Firebird database, with no eSocial settings, for all its tests.
class TesteProcedimentos : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    banco_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    banco_->Abrir();
  }
  static void TearDownTestSuite() {
    pl::FecharConexao();
    banco_.reset();
  }

 private:
  static inline std::unique_ptr<pl::TBancoTeste> banco_;
};

template <class T>
class TesteProcedimentosCasos : public TesteProcedimentos, public ::testing::WithParamInterface<T> {};

}  // namespace teste
