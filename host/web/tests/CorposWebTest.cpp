// Request bodies that would hold the server's memory: a chunked body's size
// line and its extensions (plain and over TLS), a user's bodies read at
// once and all users', one clerk's sessions holding bodies beside another
// clerk's requests, a JSON body of many small values.
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"

namespace {

namespace fs = std::filesystem;
namespace asio = boost::asio;
using json = nlohmann::json;
using teste::AguardarCondicao;
using teste::TClienteWeb;

// The server gives up on a silent client after 20 s: an answer before that
// is one given without the rest of the request.
constexpr const char* kPrazos = "SegundosPedido=20,SegundosOcioso=20";

class CorposWeb : public teste::TCasoWeb {
 protected:
  void Iniciar(const std::string& limites = kPrazos) { TCasoWeb::Iniciar("folha-web-corpo-", limites); }
};

// Writes `pedido` and gives the answer, header and body ("" when the
// connection ended without one).
template <class Stream>
std::string Cabecalho(Stream& s, const std::string& pedido) {
  boost::system::error_code ec;
  asio::write(s, asio::buffer(pedido), ec);
  std::string r;
  char buf[4096];
  for (;;) {
    const auto fim = r.find("\r\n\r\n");
    const auto tamanho = r.find("Content-Length: ");
    if (fim != std::string::npos && tamanho != std::string::npos && tamanho < fim &&
        r.size() >= fim + 4 + std::stoul(r.substr(tamanho + 16)))
      return r;
    const std::size_t n = s.read_some(asio::buffer(buf), ec);
    if (ec || n == 0) return r;
    r.append(buf, n);
  }
}

std::string Cabecalho(int porta, const std::string& pedido) {
  asio::io_context ioc;
  asio::ip::tcp::socket s(ioc);
  s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
  return Cabecalho(s, pedido);
}

// Writes a request's header alone and gives the answer the server gives
// before its body ("" when it waits for the body: none within 15 s, which
// a loaded machine may take for an answer).
std::string SemCorpo(int porta, const std::string& pedido) {
  asio::io_context ioc;
  asio::ip::tcp::socket s(ioc);
  s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
  asio::write(s, asio::buffer(pedido));
  std::string r;
  char buf[4096];
  for (pollfd p{s.native_handle(), POLLIN, 0}; ::poll(&p, 1, r.empty() ? 15000 : 500) > 0;) {
    const ssize_t n = ::recv(s.native_handle(), buf, sizeof buf, 0);
    if (n <= 0) break;
    r.append(buf, static_cast<std::size_t>(n));
  }
  return r;
}

std::string Inicio(int porta, const std::string& metodo, const std::string& alvo,
                   const std::string& extras = {}) {
  return metodo + " " + alvo + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(porta) +
         "\r\nContent-Type: application/json\r\n" + extras;
}

// Chunked logins: each size line, its extensions or the trailer past a few
// hundred bytes refused as it arrives; a short extension read as before.
struct TCasoBloco {
  const char* nome;
  std::string blocos;
  const char* status;
};

std::vector<TCasoBloco> CasosDeBlocos() {
  const std::string login = R"({"usuario":7,"senha":"senha-errada"})";
  const std::string hex = [&] {
    char b[16];
    std::snprintf(b, sizeof b, "%zx", login.size());
    return std::string(b);
  }();
  return {
      {"an extension that never ends", "1;x=" + std::string(1024 * 1024, 'a'), "HTTP/1.1 400"},
      {"a long extension of the last chunk",
       hex + "\r\n" + login + "\r\n0;x=" + std::string(1000, 'a') + "\r\n\r\n", "HTTP/1.1 400"},
      {"a long trailer", hex + "\r\n" + login + "\r\n0\r\nX-Cauda: " + std::string(1000, 'a') + "\r\n\r\n",
       "HTTP/1.1 400"},
      {"a short extension", hex + ";nome=valor\r\n" + login + "\r\n0\r\n\r\n", "HTTP/1.1 401"},
  };
}

void ConferirBlocos(int porta, const std::function<std::string(const std::string&)>& pedir) {
  for (const TCasoBloco& c : CasosDeBlocos()) {
    SCOPED_TRACE(c.nome);
    const std::string r =
        pedir(Inicio(porta, "POST", "/api/sessao", "Transfer-Encoding: chunked\r\n\r\n") + c.blocos);
    EXPECT_EQ(r.rfind(c.status, 0), 0u) << r;
    if (std::string(c.status) == "HTTP/1.1 400") {
      EXPECT_NE(r.find("passa de 256 bytes"), std::string::npos) << r;
    }
  }
}

TEST_F(CorposWeb, AChunksSizeLineAndItsExtensionsAreBoundedAsTheBodyIs) {
  Iniciar();
  const int porta = servidor_->Porta();
  ConferirBlocos(porta, [&](const std::string& pedido) { return Cabecalho(porta, pedido); });
  // With a live session too, and the refusal says why.
  TClienteWeb ana = Ana();
  const std::string r =
      Cabecalho(porta, Inicio(porta, "POST", "/api/execucoes",
                              "Cookie: " + ana.Cookie() + "\r\nTransfer-Encoding: chunked\r\n\r\n") +
                           "1;x=" + std::string(4096, 'a'));
  EXPECT_EQ(r.rfind("HTTP/1.1 400", 0), 0u) << r;
  EXPECT_NE(r.find("Uma linha de tamanho de bloco do corpo (Transfer-Encoding: chunked), com suas extensões, "
                   "passa de 256 bytes."),
            std::string::npos)
      << r;
  EXPECT_EQ(ana.Pedir("GET", "/api/sessao").status, 200) << "the server still answers";
}

TEST(CorposWebTls, UnderTlsAChunksSizeLineIsBoundedAsTheBodyIs) {
  std::string molde = (fs::temp_directory_path() / "folha-web-corpo-tls-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  const std::string tls = teste::OpcoesTls(pasta.string());
  ASSERT_FALSE(tls.empty());
  {
    teste::TServidorWeb srv((pasta / "srv").string(), "--endereco 127.0.0.1 " + tls, {}, kPrazos);
    ConferirBlocos(srv.Porta(), [&](const std::string& pedido) {
      asio::io_context ioc;
      asio::ssl::context ctx(asio::ssl::context::tls_client);
      ctx.set_verify_mode(asio::ssl::verify_none);
      asio::ssl::stream<asio::ip::tcp::socket> s(ioc, ctx);
      s.next_layer().connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(srv.Porta())});
      s.handshake(asio::ssl::stream_base::client);
      return Cabecalho(s, pedido);
    });
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

TEST_F(CorposWeb, TheBodiesReadAtOnceAreCappedPerUserAndInAll) {
  const fs::path fifo = Fifo("inicio");
  // A run held as it starts (the server's FOLHA_WEB_SEGURAR_INICIO): its
  // body, read, is still being answered.
  ::setenv("FOLHA_WEB_SEGURAR_INICIO", fifo.c_str(), 1);
  Iniciar(std::string(kPrazos) + ",CorposPorUsuario=3000000,Corpos=4000000,CorposReserva=1000000");
  ::unsetenv("FOLHA_WEB_SEGURAR_INICIO");
  const int porta = servidor_->Porta();
  TClienteWeb ana = Ana();
  TClienteWeb bia(porta);
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  // Ana's run with a file of 1.5 MB: a body of about 2 MB.
  const json corpo = {{"tela", "TnTstWebPergunta"},
                      {"itens", {{"pCodigo", "5"}}},
                      {"arquivos", {{"dados.txt", std::string(2000000, 'A')}}}};
  auto corrida =
      std::async(std::launch::async, [&] { return ana.Pedir("POST", "/api/execucoes", corpo.dump()); });
  ASSERT_TRUE(AguardarCondicao(
      [&] { return servidor_->Log().find("início de execução do usuário 7 retido") != std::string::npos; }));
  // Bodies announced, their answers given before they are sent.
  auto anuncio = [&](TClienteWeb& c, std::size_t bytes) {
    return Cabecalho(porta, Inicio(porta, "DELETE", "/api/execucoes/nenhuma",
                                   "Cookie: " + c.Cookie() + "\r\nX-CSRF-Token: " + c.Csrf() +
                                       "\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n"));
  };
  const std::string daAna = anuncio(ana, 1500000);
  EXPECT_EQ(daAna.rfind("HTTP/1.1 429", 0), 0u) << daAna;
  EXPECT_NE(daAna.find("Retry-After: 1"), std::string::npos) << daAna;
  const std::string daBia = anuncio(bia, 2500000);
  EXPECT_EQ(daBia.rfind("HTTP/1.1 503", 0), 0u) << daBia;
  // Within both caps a body is read and answered.
  const std::string pequeno = "{\"x\":\"" + std::string(1000000, 'b') + "\"}";
  EXPECT_EQ(bia.Pedir("DELETE", "/api/execucoes/nenhuma", pequeno).status, 404);
  EXPECT_EQ(
      ana.Pedir("DELETE", "/api/execucoes/nenhuma", "{\"x\":\"" + std::string(500000, 'b') + "\"}").status,
      404);
  // The run let go, its place is given back.
  { std::ofstream(fifo) << "\n"; }
  EXPECT_EQ(corrida.get().status, 201);
  EXPECT_EQ(
      ana.Pedir("DELETE", "/api/execucoes/nenhuma", "{\"x\":\"" + std::string(1500000, 'b') + "\"}").status,
      404);
}

// A connection that sent a request's header and part of its body, and
// holds it (as a slow client trickling the rest).
struct TCorpoRetido {
  asio::io_context ioc;
  asio::ip::tcp::socket s{ioc};
  TCorpoRetido(int porta, const std::string& cabecalho, std::size_t enviados) {
    s.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(porta)});
    asio::write(s, asio::buffer(cabecalho + std::string(enviados, 'a')));
  }
};

// One clerk's sessions holding bodies announced and never sent, and bodies
// partly sent: the other clerk's selection, run and answer are served, a
// third session of the first clerk is refused by what her other two hold,
// a big body never takes the room kept for small ones, and the minute's
// log names whose bodies filled the server.
TEST_F(CorposWeb, OneClerksSessionsHoldingBodiesShutNoOtherClerkOut) {
  const std::string limites =
      "SegundosPedido=60,SegundosOcioso=60,CorposPorUsuario=3500000,Corpos=4000000,CorposReserva=1000000,"
      "CorpoPequeno=100000";
  Iniciar(limites);
  PararRelogio(8000, limites);
  const int porta = servidor_->Porta();
  std::vector<TClienteWeb> ana;
  for (int i = 0; i < 3; ++i) {
    ana.emplace_back(porta);
    ASSERT_EQ(ana.back().Entrar(7, teste::kSenhaAna).status, 200);
  }
  auto cabecalho = [&](TClienteWeb& c, const std::string& metodo, const std::string& alvo,
                       std::size_t bytes) {
    return Inicio(porta, metodo, alvo,
                  "Cookie: " + c.Cookie() + "\r\nX-CSRF-Token: " + c.Csrf() +
                      "\r\nContent-Length: " + std::to_string(bytes) + "\r\n\r\n");
  };
  // Two bodies of 2 MB announced on each session, none of it sent.
  std::vector<std::unique_ptr<TCorpoRetido>> retidos;
  for (TClienteWeb& c : ana)
    for (int i = 0; i < 2; ++i)
      retidos.push_back(
          std::make_unique<TCorpoRetido>(porta, cabecalho(c, "POST", "/api/execucoes", 2000000), 0));
  // 1.5 MB received on each of two sessions but a byte, 2 999 999 bytes in
  // all (the second's Content-Length, with the first's bytes in, still
  // within what is left for big bodies: 3 000 000), the last byte held.
  retidos.push_back(std::make_unique<TCorpoRetido>(
      porta, cabecalho(ana[0], "DELETE", "/api/execucoes/nenhuma", 1500001), 1500000));
  retidos.push_back(std::make_unique<TCorpoRetido>(
      porta, cabecalho(ana[1], "DELETE", "/api/execucoes/nenhuma", 1500000), 1499999));
  // A third session's body of 500 002 bytes is refused by its
  // Content-Length once the other two's bytes are in, 3 500 001 past the
  // user's 3 500 000 (before, the server waits for it, or refuses it as
  // all's: the case sends none of it).
  std::string recusa;
  for (int i = 0; i < 12 && recusa.rfind("HTTP/1.1 429", 0) != 0; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    recusa = SemCorpo(porta, cabecalho(ana[2], "DELETE", "/api/execucoes/nenhuma", 500002));
  }
  ASSERT_EQ(recusa.rfind("HTTP/1.1 429", 0), 0u) << recusa;
  EXPECT_NE(
      recusa.find("Você já está enviando outros pedidos grandes ao servidor (nesta ou em outra sessão)"),
      std::string::npos)
      << recusa;
  // The other clerk selects, runs and answers her run's question.
  TClienteWeb bia(porta);
  ASSERT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 200);
  const auto sel = bia.Pedir("POST", "/api/selecao", R"({"CodigoEmpresa":"1","CodigoPerCalculo":"2"})");
  EXPECT_EQ(sel.status, 200) << sel.corpo;
  const auto run =
      bia.Pedir("POST", "/api/execucoes", R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"5"}})");
  ASSERT_EQ(run.status, 201) << run.corpo;
  const std::string id = run.Json()["id"];
  ASSERT_EQ(bia.Esperar(id, "aguardando_resposta")["estado"], "aguardando_resposta");
  const auto resposta = bia.Pedir("POST", "/api/execucoes/" + id + "/resposta", R"({"botao":"Gravar"})");
  EXPECT_EQ(resposta.status, 200) << resposta.corpo;
  EXPECT_EQ(bia.Esperar(id)["estado"], "concluida");
  // A big body of hers does not take the room of the small ones, nor a
  // small one of the clerk who holds the bodies.
  const std::string grande = Cabecalho(porta, cabecalho(bia, "DELETE", "/api/execucoes/nenhuma", 500000));
  EXPECT_EQ(grande.rfind("HTTP/1.1 503", 0), 0u) << grande;
  const std::string daAna = Cabecalho(porta, cabecalho(ana[2], "DELETE", "/api/execucoes/nenhuma", 10));
  EXPECT_EQ(daAna.rfind("HTTP/1.1 503", 0), 0u) << daAna;
  // Nor one between the small size and twice it (150 000 bytes: not small,
  // though what she would hold is within the 200 000 of a clerk who holds
  // little) from the clerk who holds nothing: refused by its length.
  const std::string meio = SemCorpo(porta, cabecalho(bia, "DELETE", "/api/execucoes/nenhuma", 150000));
  EXPECT_EQ(meio.rfind("HTTP/1.1 503", 0), 0u) << meio;
  AcertarRelogio(8061);
  EXPECT_TRUE(AguardarCondicao([&] {
    return servidor_->Log().find(
               "respostas 503 (servidor ocupado; recebendo os pedidos grandes de usuário 7 (2,9 MB))") !=
           std::string::npos;
  })) << servidor_->Log();
}

TEST_F(CorposWeb, AJsonBodyOfManySmallValuesIsRefusedBeyondTheMemoryItWouldTake) {
  Iniciar();
  TClienteWeb ana = Ana();
  // About 1 MB each: half a million numbers in lists, and one text.
  std::string lista = "[1";
  for (int i = 1; i < 1000; ++i) lista += ",1";
  lista += "]";
  std::string listas = lista;
  for (int i = 1; i < 500; ++i) listas += "," + lista;
  const std::string inicio = R"({"tela":"TnTstWebPergunta","itens":{"pCodigo":"0"},"x":)";
  const auto valores = ana.Pedir("POST", "/api/execucoes", inicio + "[" + listas + "]}");
  EXPECT_EQ(valores.status, 413) << valores.corpo.substr(0, 300);
  EXPECT_EQ(valores.Json().value("erro", ""),
            "O corpo do pedido, lido, ocuparia mais de 5 MB de memória: envie menos valores de cada vez.");
  const auto texto =
      ana.Pedir("POST", "/api/execucoes", inicio + "\"" + std::string(listas.size(), 'a') + "\"}");
  EXPECT_EQ(texto.status, 422) << texto.corpo.substr(0, 300);
}

}  // namespace
