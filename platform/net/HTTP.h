#pragma once
// HTTP client of the platform (POST of a text body, GET), over libcurl.
//
// TLS certificates and host names are always verified; redirects are not
// followed, so credentials never travel to another host. A credential set
// with SetAutorizacao is sent only over https (or to this machine) and never
// appears in a message.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"

namespace pl {

// A request that did not get a successful answer: a transport failure
// (Status 0) or an answer whose status is not 2xx.
class EHttpErro : public Exception {
 public:
  EHttpErro(long status, const std::string& msg) : Exception(msg), status_(status) {}
  long Status() const noexcept { return status_; }

 private:
  long status_;
};

struct TnRespostaHTTP {
  long Status = 0;
  std::string Corpo;
};

class TnHTTP {
 public:
  // `contentType` is the default content type of the bodies sent. The two
  // flags are kept for the callers' sake (this client always keeps the
  // connection for one request and shows no progress).
  explicit TnHTTP(std::string contentType = "application/json", bool = true, bool = false);
  TnHTTP(const TnHTTP&) = delete;
  TnHTTP& operator=(const TnHTTP&) = delete;

  // Bearer credential sent in the Authorization header.
  void SetAutorizacao(std::string token) { token_ = std::move(token); }
  void AddCabecalho(std::string nome, std::string valor);
  // Whole request limit in seconds (0: none); connecting has its own 15 s.
  void SetTempoLimite(int segundos) { tempoLimite_ = segundos; }
  // A CA bundle file to verify the server with, instead of the system's.
  void SetArquivoCA(std::string caminho) { arquivoCA_ = std::move(caminho); }

  // POSTs `corpo`; the status and body of any answer, raising EHttpErro
  // (status 0) only when no answer came.
  TnRespostaHTTP Post(std::string_view url, std::string_view corpo, std::string_view contentType = {});
  // POSTs `corpo` and returns the body of a 2xx answer; any other outcome
  // raises EHttpErro. The progress and basic-authentication flags are kept
  // for the callers' sake (neither is used).
  std::string PostHttpOrHttps(std::string_view url, std::string_view corpo, bool progresso = false,
                              std::string_view contentType = {}, bool autenticacaoBasica = false);
  // GETs the address; the status and body of any answer, raising EHttpErro
  // (status 0) only when no answer came. The content type is sent as the
  // request's, as the services of the suite expect.
  TnRespostaHTTP Get(std::string_view url, std::string_view contentType = {});
  // GETs the address and returns the body of a 2xx answer; any other outcome
  // raises EHttpErro. The flags and the last argument are kept for the
  // callers' sake (none is used).
  std::string GetHttpOrHttps(std::string_view url, bool = true, bool progresso = false,
                             std::string_view contentType = {}, bool autenticacaoBasica = false,
                             std::string_view = {});
  // GETs the address with `token` as the bearer credential and stores the
  // body of a 2xx answer in `destino` (written through a temporary file in
  // its folder, so no partial file is left); any other outcome raises
  // EHttpErro and leaves `destino` as it was.
  void DownloadWithToken(std::string_view url, const std::string& destino, std::string_view token);

 private:
  TnRespostaHTTP Enviar(bool post, std::string_view url, std::string_view corpo, std::string_view contentType);

  std::string contentType_;
  std::string token_;
  std::vector<std::pair<std::string, std::string>> cabecalhos_;
  int tempoLimite_ = 60;
  std::string arquivoCA_;
};

// True for an address of this machine (localhost, 127.x.x.x, [::1]).
bool EhEnderecoLocal(std::string_view url);

}  // namespace pl
