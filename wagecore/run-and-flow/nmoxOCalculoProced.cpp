// The run's procedures: one instance per procedure name, found by name in a
// list kept sorted (case ignored), created on first use through the class
// registry, and the dispatch of one event to it.
#include <algorithm>
#include <cstdio>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

std::string NomeProcedPadrao(int codigoProced) {
  char numero[16];
  std::snprintf(numero, sizeof numero, "%03d", codigoProced);
  return std::string("moxOProced") + numero;
}

}  // namespace

TDadoProced& TmoxOCalculo::EncontrarProced(const std::string& nomeProced) {
  // Searched by halving without building a probe; an item is made only when
  // the name is new.
  auto pos = std::lower_bound(ListaSOUS.begin(), ListaSOUS.end(), nomeProced,
                              [](const std::unique_ptr<TDadoProced>& item, const std::string& nome) {
                                return pl::CompareText(item->Nome, nome) < 0;
                              });
  if (pos != ListaSOUS.end() && pl::CompareText((*pos)->Nome, nomeProced) == 0) return **pos;
  pos = ListaSOUS.insert(pos, std::make_unique<TDadoProced>(nomeProced));
  return **pos;
}

std::unique_ptr<TmoxOProcedBase> TmoxOCalculo::PegarInstancia(const std::string& nomeProced) {
  try {
    std::unique_ptr<pl::TPersistentObj> obj = pl::FindClass("T" + nomeProced).Criar();
    auto* proced = dynamic_cast<TmoxOProcedBase*>(obj.get());
    if (proced == nullptr)
      throw pl::Exception("A classe T" + nomeProced + " não é um procedimento de cálculo.");
    obj.release();
    return std::unique_ptr<TmoxOProcedBase>(proced);
  } catch (const std::exception& e) {
    throw pl::Exception("Abrindo procedimento " + nomeProced + ": " + e.what());
  }
}

void TmoxOCalculo::ExecutarEventoCalc(int codigoEvento, int codigoProced) {
  TCalculoContainer& c = *FContainer;
  std::string nomePerso;
  const std::string* nome = &nomePerso;
  TDadoProced* item = nullptr;
  pl::TnClientDataSet* perso = curProcedPerso.get();
  if (perso != nullptr && perso->Active() && perso->GetIndexFieldNames().empty())
    perso->SetIndexFieldNames(perso->Fields(0)->FieldName());  // keyed by event code
  if (perso != nullptr && perso->Active() && !perso->IsEmpty() && perso->FindKey({pl::Variant(codigoEvento)})) {
    nomePerso = perso->Fields(1)->AsString();
  } else if (codigoProced >= 0 && codigoProced < 10000) {
    // The standard procedure of the code, taken again where it was last
    // found while the list still holds that item there under that name.
    if (static_cast<std::size_t>(codigoProced) >= FProcedPorCodigo.size())
      FProcedPorCodigo.resize(static_cast<std::size_t>(codigoProced) + 1);
    TProcedPorCodigo& visto = FProcedPorCodigo[static_cast<std::size_t>(codigoProced)];
    if (visto.Nome.empty()) visto.Nome = NomeProcedPadrao(codigoProced);
    if (visto.Item == nullptr || visto.Posicao >= ListaSOUS.size() ||
        ListaSOUS[visto.Posicao].get() != visto.Item || visto.Item->Nome != visto.NomeItem) {
      visto.Item = &EncontrarProced(visto.Nome);
      visto.Posicao = 0;
      while (ListaSOUS[visto.Posicao].get() != visto.Item) ++visto.Posicao;
      visto.NomeItem = visto.Item->Nome;
    }
    nome = &visto.Nome;
    item = visto.Item;
  } else {
    nomePerso = NomeProcedPadrao(codigoProced);
  }
  if (item == nullptr) item = &EncontrarProced(*nome);
  if (!item->Instancia) item->Instancia = PegarInstancia(*nome);

  pl::TnClientDataSet* eventos = c.FcurEvento.get();
  if (eventos == nullptr) throw pl::Exception("Cursor de eventos não carregado");
  const bool naLinha = !eventos->IsEmpty() && !eventos->Eof() && eventos->Fields(1)->AsInteger() == codigoEvento;
  if (!naLinha && !eventos->Locate("CodigoEvento", pl::Variant(codigoEvento)) &&
      !eventos->Locate("CodigoEvento", pl::Variant(5060)))
    throw pl::Exception("O sistema não encontrou o evento necessário para concluir o cálculo " +
                        std::to_string(codigoEvento));

  c.NotarEventoConsultado(codigoEvento, 0);
  item->Instancia->SetContainer()(&c);
  item->Instancia->Executar()(codigoEvento);
}
