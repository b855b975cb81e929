#pragma once
// The keyed lists of the eSocial XML import as a folder run handles them per
// batch: discarded before, staged after (in `Ordem`), answering how many of
// their records were refused. Each list registers itself from its own unit.
#include <functional>
#include <string>
#include <vector>

namespace pl {
class TnAviso;
}

namespace staffdesk {

struct TnListaLoteImportacao {
  int Ordem = 0;
  std::string Nome;
  std::function<void()> Liberar;
  std::function<int(pl::TnAviso*)> Persistir;
  // Records the batch read into the list (0 when it holds none).
  std::function<int()> Registros;
};

// Registers a list (a later one of the same name replaces it).
void RegistrarListaLoteImportacao(TnListaLoteImportacao lista);
// The registered lists in their order.
const std::vector<TnListaLoteImportacao>& ListasLoteImportacao();

// The batch entry of a keyed list `Instancia` (a TnInstanciaLista): its
// records refused at staging keep their message and are counted.
template <class Instancia>
TnListaLoteImportacao ListaLoteImportacao(int ordem, const char* nome) {
  return {ordem, nome, [] { Instancia::Liberar(); },
          [](pl::TnAviso* avisos) {
            auto& l = Instancia::Get();
            l.SetAvisos(avisos);
            l.Persistir();
            int recusados = 0;
            for (const auto* r : l.GetValues()) recusados += r->MensagemErro.empty() ? 0 : 1;
            return recusados;
          },
          [] { return Instancia::Atual() ? Instancia::Atual()->Count() : 0; }};
}

}  // namespace staffdesk
