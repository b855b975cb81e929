#include "host/web/Servidor.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <fstream>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "host/web/Api.h"
#include "platform/core/Exceptions.h"

namespace web {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

using Relogio = std::chrono::steady_clock;

// Waits for the socket to be readable (POLLIN) or writable (POLLOUT) until
// `limite`; false when the time is over.
bool Pronto(int fd, short evento, Relogio::time_point limite) {
  for (;;) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Relogio::now()).count();
    if (resta <= 0) return false;
    pollfd p{fd, evento, 0};
    const int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(resta, 1000 * 1000)));
    if (r > 0) return true;
    if (r == 0) return false;
    if (errno != EINTR) return false;
  }
}

// What the accepting loop knows of a connection: whether it waits for (or
// reads) a request, and since when; the oldest of those gives way to a new
// connection when the caps are reached.
struct TEstadoConexao {
  std::atomic<bool> Lendo{true};
  std::atomic<Relogio::rep> Desde{Relogio::now().time_since_epoch().count()};
};

// The socket with deadlines: a whole request (headers and body, and the TLS
// handshake) must arrive within SegundosPedido and no read waits more than
// SegundosOcioso; an answer must be taken by the peer within
// SegundosEscrita. A slow or silent peer does not hold a thread for long.
struct TSocketComPrazo {
  tcp::socket& sock;
  const TLimites& lim;
  TEstadoConexao& estado;
  Relogio::time_point limite = Relogio::now() + std::chrono::seconds(lim.SegundosPedido);

  // A request is awaited from now on.
  void NovoPedido() {
    const auto agora = Relogio::now();
    limite = agora + std::chrono::seconds(lim.SegundosPedido);
    estado.Desde = agora.time_since_epoch().count();
    estado.Lendo = true;
  }
  // The answer is written from now on.
  void Responder() {
    estado.Lendo = false;
    limite = Relogio::now() + std::chrono::seconds(lim.SegundosEscrita);
  }

  using executor_type = tcp::socket::executor_type;
  using lowest_layer_type = tcp::socket::lowest_layer_type;
  executor_type get_executor() { return sock.get_executor(); }
  lowest_layer_type& lowest_layer() { return sock.lowest_layer(); }
  const lowest_layer_type& lowest_layer() const { return sock.lowest_layer(); }
  template <class B>
  std::size_t read_some(const B& b) {
    boost::system::error_code ec;
    const std::size_t n = read_some(b, ec);
    if (ec) throw boost::system::system_error(ec);
    return n;
  }
  template <class B>
  std::size_t read_some(const B& b, boost::system::error_code& ec) {
    const auto ate = std::min(limite, Relogio::now() + std::chrono::seconds(lim.SegundosOcioso));
    if (!Pronto(sock.native_handle(), POLLIN, ate)) {
      ec = asio::error::timed_out;
      return 0;
    }
    return sock.read_some(b, ec);
  }
  template <class B>
  std::size_t write_some(const B& b) {
    boost::system::error_code ec;
    const std::size_t n = write_some(b, ec);
    if (ec) throw boost::system::system_error(ec);
    return n;
  }
  template <class B>
  std::size_t write_some(const B& b, boost::system::error_code& ec) {
    ec = {};
    for (auto it = asio::buffer_sequence_begin(b); it != asio::buffer_sequence_end(b); ++it) {
      const asio::const_buffer parte(*it);
      if (parte.size() == 0) continue;
      for (;;) {
        if (!Pronto(sock.native_handle(), POLLOUT, limite)) {
          ec = asio::error::timed_out;
          return 0;
        }
        const ssize_t n =
            ::send(sock.native_handle(), parte.data(), parte.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        ec = boost::system::error_code(errno, boost::system::system_category());
        return 0;
      }
    }
    return 0;
  }
};

std::string Endereco(const tcp::socket& s) {
  boost::system::error_code ec;
  const auto ep = s.remote_endpoint(ec);
  return ec ? std::string("?") : ep.address().to_string();
}

void Seguranca(http::response_header<>& h, bool tls) {
  h.set("X-Content-Type-Options", "nosniff");
  h.set("X-Frame-Options", "DENY");
  h.set("Referrer-Policy", "no-referrer");
  h.set("Content-Security-Policy",
        "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self' data:; object-src 'none'; "
        "frame-ancestors 'none'; base-uri 'none'; form-action 'self'");
  if (tls) h.set("Strict-Transport-Security", "max-age=31536000");
}

// One connection: requests in turn until the peer closes or goes idle.
template <class Stream>
void Atender(Stream& stream, TSocketComPrazo& prazo, const std::string& endereco, TApi& api, bool tls) {
  const TLimites& lim = api.Limites();
  beast::flat_buffer buf;
  for (;;) {
    prazo.NovoPedido();
    http::request_parser<http::string_body> parser;
    parser.header_limit(lim.Cabecalho);
    parser.body_limit(lim.Corpo);
    boost::system::error_code ec;
    http::read(stream, buf, parser, ec);
    if (ec == http::error::end_of_stream || ec == asio::error::timed_out || ec == asio::error::eof) return;
    prazo.Responder();
    if (ec) {
      http::response<http::string_body> r{http::status::bad_request, 11};
      r.set(http::field::content_type, "application/json; charset=utf-8");
      Seguranca(r, tls);
      r.body() = "{\"erro\":\"Pedido inválido.\"}";
      r.prepare_payload();
      r.keep_alive(false);
      http::write(stream, r, ec);
      return;
    }
    const auto& req = parser.get();
    TPedido p;
    p.Metodo = std::string(req.method_string());
    const std::string alvo(req.target());
    const auto q = alvo.find('?');
    p.Caminho = alvo.substr(0, q);
    if (q != std::string::npos) p.Consulta = alvo.substr(q + 1);
    p.Corpo = req.body();
    p.Cookie = std::string(req[http::field::cookie]);
    p.Csrf = std::string(req["X-CSRF-Token"]);
    p.Endereco = endereco;
    p.Host = std::string(req[http::field::host]);
    p.Tipo = std::string(req[http::field::content_type]);
    p.Origem = std::string(req[http::field::origin]);
    const TResposta resp = api.Atender(p);
    prazo.Responder();
    const bool manter = req.keep_alive();
    if (!resp.Arquivo.empty()) {
      http::response<http::file_body> r{static_cast<http::status>(resp.Status), req.version()};
      beast::error_code fe;
      r.body().open(resp.Arquivo.c_str(), beast::file_mode::scan, fe);
      if (fe) {
        http::response<http::string_body> e{http::status::not_found, req.version()};
        e.set(http::field::content_type, "application/json; charset=utf-8");
        Seguranca(e, tls);
        e.body() = "{\"erro\":\"Arquivo não encontrado nesta execução.\"}";
        e.prepare_payload();
        http::write(stream, e, ec);
        return;
      }
      r.set(http::field::content_type, resp.Tipo);
      for (const auto& [n, v] : resp.Cabecalhos) r.insert(n, v);
      Seguranca(r, tls);
      r.prepare_payload();
      r.keep_alive(manter);
      http::write(stream, r, ec);
    } else {
      http::response<http::string_body> r{static_cast<http::status>(resp.Status), req.version()};
      r.set(http::field::content_type, resp.Tipo);
      for (const auto& [n, v] : resp.Cabecalhos) r.insert(n, v);
      Seguranca(r, tls);
      r.body() = p.Metodo == "HEAD" ? std::string() : resp.Corpo;
      r.prepare_payload();
      r.keep_alive(manter);
      http::write(stream, r, ec);
    }
    if (ec || !manter) return;
  }
}

struct TConexao {
  tcp::socket Sock;
  std::string Endereco;
  TEstadoConexao Estado;
  std::thread T;
  std::atomic<bool> Fim{false};
  bool Despejada = false;  // shut down to make room (the accepting loop's)
  explicit TConexao(tcp::socket s, std::string e) : Sock(std::move(s)), Endereco(std::move(e)) {}
};

// Makes room for a new connection among `conexoes` (those of its address
// when `endereco` is given) once `maximo` are open: the one waiting longest
// for its request is shut down. False when every one is busy answering.
bool AbrirEspaco(std::list<std::unique_ptr<TConexao>>& conexoes, std::size_t maximo,
                 const std::string* endereco) {
  std::size_t abertas = 0;
  TConexao* velha = nullptr;
  for (auto& c : conexoes) {
    if (c->Despejada || c->Fim || (endereco && c->Endereco != *endereco)) continue;
    ++abertas;
    if (c->Estado.Lendo && (!velha || c->Estado.Desde < velha->Estado.Desde)) velha = c.get();
  }
  if (abertas < maximo) return true;
  if (!velha) return false;
  velha->Despejada = true;
  ::shutdown(velha->Sock.native_handle(), SHUT_RDWR);
  return true;
}

}  // namespace

void Servir(const TOpcoesServidor& o, TApi& api, const std::function<bool()>& parar,
            const std::function<void(int)>& pronto) {
  const bool tls = !o.Certificado.empty();
  asio::io_context ioc;
  asio::ssl::context ctx(asio::ssl::context::tls_server);
  if (tls) {
    boost::system::error_code ec;
    ctx.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                    asio::ssl::context::no_tlsv1_1);
    // TLS 1.2 with forward secrecy and AEAD only (TLS 1.3's suites are all so).
    if (SSL_CTX_set_cipher_list(ctx.native_handle(), "ECDHE+AESGCM:ECDHE+CHACHA20") != 1)
      throw pl::Exception("Não foi possível definir as cifras TLS.");
    ctx.use_certificate_chain_file(o.Certificado, ec);
    if (ec) throw pl::Exception("Não foi possível ler o certificado " + o.Certificado + ": " + ec.message());
    ctx.use_private_key_file(o.Chave, asio::ssl::context::pem, ec);
    if (ec) throw pl::Exception("Não foi possível ler a chave " + o.Chave + ": " + ec.message());
  }
  boost::system::error_code ec;
  const auto endereco = asio::ip::make_address(o.Endereco, ec);
  if (ec) throw pl::Exception("Endereço inválido: " + o.Endereco + ".");
  tcp::acceptor acc(ioc);
  const tcp::endpoint ep(endereco, static_cast<unsigned short>(o.Porta));
  acc.open(ep.protocol(), ec);
  if (!ec) acc.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acc.bind(ep, ec);
  if (!ec) acc.listen(asio::socket_base::max_listen_connections, ec);
  if (ec)
    throw pl::Exception("Não foi possível escutar em " + o.Endereco + ":" + std::to_string(o.Porta) + ": " +
                        ec.message() + ".");
  acc.non_blocking(true);
  pronto(acc.local_endpoint().port());
  std::list<std::unique_ptr<TConexao>> conexoes;
  auto recolher = [&](bool todas) {
    for (auto it = conexoes.begin(); it != conexoes.end();) {
      if (todas) ::shutdown((*it)->Sock.native_handle(), SHUT_RDWR);
      if (todas || (*it)->Fim) {
        if ((*it)->T.joinable()) (*it)->T.join();
        it = conexoes.erase(it);
      } else {
        ++it;
      }
    }
  };
  while (!parar()) {
    pollfd p{acc.native_handle(), POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) {
      recolher(false);
      continue;
    }
    tcp::socket s(ioc);
    acc.accept(s, ec);
    if (ec) continue;
    recolher(false);
    // Caps per address and in all: the connection waiting longest for its
    // request gives way (slow or silent clients cannot shut others out);
    // when all are answering, the new one is closed.
    const std::string quem = Endereco(s);
    if (!AbrirEspaco(conexoes, api.Limites().ConexoesPorEndereco, &quem) ||
        !AbrirEspaco(conexoes, api.Limites().Conexoes, nullptr))
      continue;
    s.non_blocking(false);
    auto c = std::make_unique<TConexao>(std::move(s), quem);
    TConexao* cp = c.get();
    cp->T = std::thread([cp, &api, &ctx, tls] {
      const std::string& quem = cp->Endereco;
      try {
        if (tls) {
          asio::ssl::stream<TSocketComPrazo> stream(TSocketComPrazo{cp->Sock, api.Limites(), cp->Estado},
                                                    ctx);
          boost::system::error_code e;
          stream.handshake(asio::ssl::stream_base::server, e);
          if (!e) {
            Atender(stream, stream.next_layer(), quem, api, true);
            stream.shutdown(e);
          }
        } else {
          TSocketComPrazo stream{cp->Sock, api.Limites(), cp->Estado};
          Atender(stream, stream, quem, api, false);
        }
      } catch (const std::exception&) {
        // A connection that broke: nothing to answer.
      }
      boost::system::error_code e;
      cp->Sock.shutdown(tcp::socket::shutdown_both, e);
      cp->Sock.close(e);
      cp->Fim = true;
    });
    conexoes.push_back(std::move(c));
  }
  recolher(true);
}

}  // namespace web
