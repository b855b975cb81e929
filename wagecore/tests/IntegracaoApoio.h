#pragma once
// A calculation object for the integration tests: its recordings and the
// INSS composition calls are noted, with the calculated events as they
// stood at each recording; and the event register the integrations read.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste_integracao {

struct TGravacao {
  TnIntegrando Integrando = tiNenhum;
  bool ComProcessos = false;
  std::map<int, double> Valores;  // event -> value at the recording
};

struct TAcumuloINSS {
  int Ordem = 0, Evento = 0;
  double Valor = 0;
  bool operator==(const TAcumuloINSS&) const = default;
};

struct TAcumuloRateio {
  int Evento = 0;  // the part's event
  double CentroCusto = 0;
  int Alvo = 0, Sinal = 0;
  bool operator==(const TAcumuloRateio&) const = default;
};

class TCalculoIntegracao : public TmoxOCalculo {
 public:
  std::vector<TGravacao> gravacoes;
  std::vector<TAcumuloINSS> inss;
  std::vector<TAcumuloRateio> inssRateio;

  void GravarCalculo(TnIntegrando integrando) override {
    TGravacao g{integrando, Container().FCalculoComProcessos, {}};
    for (const auto& e : Container().FEventoCalculado) g.Valores[e->CodigoEvento] = e->Valor;
    gravacoes.push_back(g);
  }
  void AcumulaTabINSS(int ordem, int evento, double valor) override { inss.push_back({ordem, evento, valor}); }
  void AcumulaTabINSSRat(const TDadosRateio& parte, int alvo, int sinal) override {
    inssRateio.push_back({parte.CodigoEvento, parte.CodigoCentroCusto, alvo, sinal});
  }

  TDadosEvento* Evento(int codigo) {
    TDadosEvento* e = nullptr;
    return Container().GetEvento(codigo, e) ? e : nullptr;
  }
  double Valor(int codigo) {
    TDadosEvento* e = Evento(codigo);
    return e ? e->Valor : 0;
  }
  TDadosRateio* Parte(int codigo, double centroCusto) {
    for (const auto& p : Container().FRateioCalculado)
      if (p->CodigoEvento == codigo && p->CodigoCentroCusto == centroCusto) return p.get();
    return nullptr;
  }
};

// An event of the register with its INSS incidence (monthly) and its signs
// into 13990 and 13984.
struct TEventoRegistro {
  int Ordem = 0, Codigo = 0, Proced = 0;
  std::string Estrut;
  int Refer = 2;
  bool IncideINSS = false;
  int Sinal13990 = 0, Sinal13984 = 0;
};

// FcurEvento (order and code) and its clones by code, by order and by
// structure, as the run makes them.
inline void Registro(TmoxOCalculo& calc, const std::vector<TEventoRegistro>& eventos) {
  std::vector<teste_container::TEventoCfg> cfg;
  for (const auto& e : eventos) {
    auto c = teste_container::Evento(e.Ordem, e.Codigo, e.Estrut, e.Refer, e.Proced);
    cfg.push_back(c);
  }
  TCalculoContainer& c = calc.Container();
  c.FcurEvento = teste_container::CursorEvento(cfg, "ORDEMCALCULO;CODIGOEVENTO");
  pl::TnClientDataSet& ds = *c.FcurEvento;
  for (const auto& e : eventos) {
    ASSERT_TRUE(ds.FindKey({pl::Variant(e.Ordem), pl::Variant(e.Codigo)}));
    ds.Edit();
    ds.Fields(9)->SetAsInteger(e.IncideINSS ? 1 : 0);
    ds.Fields(27)->SetAsInteger(e.Sinal13990);
    ds.Fields(33)->SetAsInteger(e.Sinal13984);
    ds.Post();
  }
  ds.First();
  calc.ClonaCurEvento();
}

}  // namespace teste_integracao
