// The factory of the cost processor chain and the balance processor that
// runs the chain, most detailed level first.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "staffdesk/payslipcost/costindicators/nmoxConsultaCustoIndTipos.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace {

// A processor class the chain does not know raises when it runs.
class TnProcessadorPendente : public IGerarSaldoCustoInd,
                              public std::enable_shared_from_this<TnProcessadorPendente> {
 public:
  // Keeps the pointer, not a copy of the text, so the name must outlive the object; the factory
  // below passes string literals.
  explicit TnProcessadorPendente(const char* classe) : FClasse(classe) {}
  // shared_from_this needs an object already owned by a shared_ptr, which is why Passo creates it
  // with make_shared.
  std::shared_ptr<IGerarSaldoCustoInd> Inicializar(const TnParametroConfig& p) override {
    FParam = p;
    return shared_from_this();
  }
  std::shared_ptr<IGerarSaldoCustoInd> AtualizaProgresso(TAtualizaProgresso a) override {
    FAtualiza = std::move(a);
    return shared_from_this();
  }
  // The failure is put off until here, so a factory can still hand out and configure a step whose
  // class is not known. There is no return after the call because NaoDisponivel raises.
  std::shared_ptr<TnListaDataSetSaldo>& Executar(std::shared_ptr<TnListaDataSetSaldo>& lista) override {
    if (!lista) lista = std::make_shared<TnListaDataSetSaldo>();
    NaoDisponivel((std::string(FClasse) + ".Executar").c_str());
  }

 private:
  const char* FClasse;
  TnParametroConfig FParam;
  TAtualizaProgresso FAtualiza;
};

// Runs the seven steps of the chain over one common list. Inicializar comes first, since both
// Executar and AtualizarSaldoAgrupado work with the parameters it stores; the progress callback is
// passed on to the steps as it stands.
class TnmoxOConsultaCustoIndMovimentoProcessarSaldo
    : public IGerarSaldo,
      public std::enable_shared_from_this<TnmoxOConsultaCustoIndMovimentoProcessarSaldo> {
 public:
  std::shared_ptr<IGerarSaldo> Inicializar(const TnParametroConfig& p) override {
    FParam = p;
    return shared_from_this();
  }
  std::shared_ptr<IGerarSaldo> AtualizaProgresso(TAtualizaProgresso a) override {
    FAtualiza = std::move(a);
    return shared_from_this();
  }
  std::shared_ptr<TnListaDataSetSaldo> Executar() override {
    // One list for the whole chain: each step receives it by reference, along with what the steps
    // before it put there, so the order of the table below is part of the result. If a step
    // raises, the list is dropped and the caller gets nothing.
    auto lista = std::make_shared<TnListaDataSetSaldo>();
    using TPasso = std::shared_ptr<IGerarSaldoCustoInd> (IConsultaCustoIndicadoresFactory::*)(
        const TnParametroConfig&);
    // Layout details, layout lines, then the totals from the cost centre up
    // to the company.
    for (TPasso passo : {&IConsultaCustoIndicadoresFactory::GerarSaldoCalculoRegraLayoutDet,
                         &IConsultaCustoIndicadoresFactory::GerarSaldoCalculoRegraLayout,
                         &IConsultaCustoIndicadoresFactory::GerarSaldoCalculoEventoCentroCusto,
                         &IConsultaCustoIndicadoresFactory::GerarSaldoCalculoEventoLocalContabil,
                         &IConsultaCustoIndicadoresFactory::GerarSaldoCalculoEventoClassifOrgan,
                         &IConsultaCustoIndicadoresFactory::GerarSaldoCalculoEventoEstab,
                         &IConsultaCustoIndicadoresFactory::GerarSaldoCalculoEventoEmpresa}) {
      // The table holds pointers to factory methods, so the call goes through a factory object.
      // The method returns a step already initialised with FParam, which then gets the callback
      // and runs at once, before the next step is created.
      auto fabrica = nMoxConsultaCustoIndicadoresFactory();
      ((*fabrica).*passo)(FParam)->AtualizaProgresso(FAtualiza)->Executar(lista);
    }
    return lista;
  }
  void AtualizarSaldoAgrupado(pl::TnClientDataSet& ds) override { AtualizarSaldoAgrupadoCustoInd(FParam, ds); }

 private:
  TnParametroConfig FParam;
  TAtualizaProgresso FAtualiza;
};

// The steps the factory makes; a test may put its own in their place.
std::map<std::string, std::function<std::shared_ptr<IGerarSaldoCustoInd>()>>& Passos() {
  // Created on first use, so a registration made during static initialisation finds the map ready.
  static std::map<std::string, std::function<std::shared_ptr<IGerarSaldoCustoInd>()>> m;
  return m;
}

// Finds the step in three stages: a creator registered under the name wins, then
// CriarProcessadorCustoInd is asked, and if the result is null the pending processor takes its
// place. A registered creator that returns null therefore also ends in the pending one, not in the
// standard class.
std::shared_ptr<IGerarSaldoCustoInd> Passo(const char* classe, const TnParametroConfig& p) {
  auto it = Passos().find(classe);
  std::shared_ptr<IGerarSaldoCustoInd> o = it != Passos().end() ? it->second() : CriarProcessadorCustoInd(classe);
  if (!o) o = std::make_shared<TnProcessadorPendente>(classe);
  return o->Inicializar(p);
}

// Holds no state of its own; it ties each method to a class name. These names are the keys for
// RegistrarPassoCustoInd and must match to the letter, or a replacement is registered without ever
// being found.
class TnConsultaCustoIndicadoresFolhaFactory : public IConsultaCustoIndicadoresFactory {
 public:
  std::shared_ptr<IGerarSaldo> GerarSaldoSaldoCustoInd(const TnParametroConfig& p) override {
    return std::make_shared<TnmoxOConsultaCustoIndMovimentoProcessarSaldo>()->Inicializar(p);
  }
  std::shared_ptr<IDataSetSaldo> DataSetSaldo(const TnParametroConfig& p) override {
    return TnMoxOConsultaMovimentoDataSetSaldo::New()->Inicializar(p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoEmpresa(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoPorEmpresa", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoEstab(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoPorEstab", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoClassifOrgan(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoPorClassifOrgan", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoCentroCusto(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoPorCentroCusto", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoEventoLocalContabil(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoPorLocalContabil", p);
  }
  // This step and the employee step below are not part of the chain in Executar above; they run
  // when a caller asks for them.
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoGrupoTipoContrato(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoGrupoTipoContrato", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoFuncionario(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoFuncionario", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoRegraLayout(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndSaldoCalculoLayout", p);
  }
  std::shared_ptr<IGerarSaldoCustoInd> GerarSaldoCalculoRegraLayoutDet(const TnParametroConfig& p) override {
    return Passo("TnmoxOConsultaCustoIndMovimentoLayoutDet", p);
  }
  // Gives the same processor, with the same chain, as GerarSaldoSaldoCustoInd.
  std::shared_ptr<IGerarSaldo> GerarSaldoAgrupandoUltimoNivel(const TnParametroConfig& p) override {
    return std::make_shared<TnmoxOConsultaCustoIndMovimentoProcessarSaldo>()->Inicializar(p);
  }
};

}  // namespace

// Makes a new factory on each call. Replaced steps still apply to all of them, because the map of
// creators is shared.
std::shared_ptr<IConsultaCustoIndicadoresFactory> nMoxConsultaCustoIndicadoresFactory() {
  return std::make_shared<TnConsultaCustoIndicadoresFolhaFactory>();
}

// An empty function removes the entry, so the name goes back to the standard class; a second
// registration under the same name replaces the first. Steps already created are not affected.
void RegistrarPassoCustoInd(const std::string& classe, std::function<std::shared_ptr<IGerarSaldoCustoInd>()> criar) {
  if (criar)
    Passos()[classe] = std::move(criar);
  else
    Passos().erase(classe);
}
