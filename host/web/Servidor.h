#pragma once
// The HTTP(S) server of `folha web` (Boost.Beast, one thread per
// connection): reads each request, hands it to the API and writes the answer.
#include <functional>
#include <string>

namespace web {

class TApi;

struct TOpcoesServidor {
  std::string Endereco = "127.0.0.1";
  int Porta = 8080;
  std::string Certificado, Chave;  // PEM files; both or neither
};

// Serves until `parar` answers true (checked a few times a second). Calls
// `pronto` with the port listened on once connections are accepted. Raises
// with a clear message when the address cannot be used or TLS not set up.
// `pronto` may still adjust the API (the port is known only then).
void Servir(const TOpcoesServidor& opcoes, TApi& api, const std::function<bool()>& parar,
            const std::function<void(int porta)>& pronto);

}  // namespace web
