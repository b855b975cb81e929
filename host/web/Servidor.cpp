#include "host/web/Servidor.h"

#include <poll.h>
#include <sys/socket.h>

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

// Waits for the socket to be readable; false after the idle time.
bool Legivel(int fd, int segundos) {
  pollfd p{fd, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, segundos * 1000);
  } while (r < 0 && errno == EINTR);
  return r > 0;
}

// Reads of the socket that give up after the idle time (a slow or silent
// peer does not hold a thread forever).
struct TSocketComPrazo {
  tcp::socket& sock;
  int ocioso;  // seconds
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
    if (!Legivel(sock.native_handle(), ocioso)) {
      ec = asio::error::timed_out;
      return 0;
    }
    return sock.read_some(b, ec);
  }
  template <class B>
  std::size_t write_some(const B& b) {
    return sock.write_some(b);
  }
  template <class B>
  std::size_t write_some(const B& b, boost::system::error_code& ec) {
    return sock.write_some(b, ec);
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
void Atender(Stream& stream, const std::string& endereco, TApi& api, bool tls) {
  const TLimites& lim = api.Limites();
  beast::flat_buffer buf;
  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(lim.Cabecalho);
    parser.body_limit(lim.Corpo);
    boost::system::error_code ec;
    http::read(stream, buf, parser, ec);
    if (ec == http::error::end_of_stream || ec == asio::error::timed_out || ec == asio::error::eof) return;
    if (ec) {
      http::response<http::string_body> r{http::status::bad_request, 11};
      r.set(http::field::content_type, "application/json; charset=utf-8");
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
    const bool manter = req.keep_alive();
    if (!resp.Arquivo.empty()) {
      http::response<http::file_body> r{static_cast<http::status>(resp.Status), req.version()};
      beast::error_code fe;
      r.body().open(resp.Arquivo.c_str(), beast::file_mode::scan, fe);
      if (fe) {
        http::response<http::string_body> e{http::status::not_found, req.version()};
        e.set(http::field::content_type, "application/json; charset=utf-8");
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
  std::thread T;
  std::atomic<bool> Fim{false};
  explicit TConexao(tcp::socket s) : Sock(std::move(s)) {}
};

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
    if (conexoes.size() >= api.Limites().Conexoes) continue;  // closed at once
    s.non_blocking(false);
    auto c = std::make_unique<TConexao>(std::move(s));
    TConexao* cp = c.get();
    cp->T = std::thread([cp, &api, &ctx, tls] {
      const std::string quem = Endereco(cp->Sock);
      try {
        if (tls) {
          asio::ssl::stream<TSocketComPrazo> stream(TSocketComPrazo{cp->Sock, api.Limites().SegundosOcioso},
                                                    ctx);
          boost::system::error_code e;
          stream.handshake(asio::ssl::stream_base::server, e);
          if (!e) {
            Atender(stream, quem, api, true);
            stream.shutdown(e);
          }
        } else {
          TSocketComPrazo stream{cp->Sock, api.Limites().SegundosOcioso};
          Atender(stream, quem, api, false);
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
