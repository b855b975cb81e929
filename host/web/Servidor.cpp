#include "host/web/Servidor.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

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

// What the accepting loop knows of a connection: whether it waits on its
// peer (for a request, or for the peer to take an answer), and since when;
// the oldest of those gives way to a new connection when the caps are
// reached.
struct TEstadoConexao {
  std::atomic<bool> Esperando{true};
  // A request of a live session was answered on it (a clerk's browser).
  std::atomic<bool> Autenticada{false};
  std::atomic<Relogio::rep> Desde{Relogio::now().time_since_epoch().count()};
};

// Bytes of an answer left unsent in the kernel before a write waits: what
// the peer has not taken is not counted as taken.
constexpr int kNaoEnviadosEscrita = 16 * 1024;

void NaoEnviadosMaximo(int fd, int bytes) {
  ::setsockopt(fd, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &bytes, sizeof bytes);
}

// The socket with deadlines: a whole request (headers and body, and the TLS
// handshake) must arrive within SegundosPedido and no read waits more than
// SegundosOcioso; while answering, the peer must take at least BytesEscrita
// bytes (or the rest of the answer) every SegundosEscrita seconds, and the
// next request is read only once the answer has left. A slow, silent or
// non-reading peer does not hold a thread for long, and gives way to others
// while it holds one.
struct TSocketComPrazo {
  tcp::socket& sock;
  const TLimites& lim;
  TEstadoConexao& estado;
  Relogio::time_point limite = Relogio::now() + std::chrono::seconds(lim.SegundosPedido);
  // The write's current window: since when, and the bytes taken in it.
  Relogio::time_point janela = Relogio::now();
  std::uint64_t janelaBytes = 0;

  void Esperar(bool sim) {
    if (sim) estado.Desde = Relogio::now().time_since_epoch().count();
    estado.Esperando = sim;
  }
  Relogio::time_point FimJanela() const { return janela + std::chrono::seconds(lim.SegundosEscrita); }
  void Progresso(std::size_t n) {
    janelaBytes += n;
    if (janelaBytes >= lim.BytesEscrita) {
      janela = Relogio::now();
      janelaBytes = 0;
    }
  }
  // A request is awaited from now on, once the last answer has left the
  // kernel (pipelined requests wait for the peer to take it). False when the
  // peer did not take it in time.
  bool NovoPedido() {
    const int fd = sock.native_handle();
    int naoEnviados = 0;
    if (::ioctl(fd, SIOCOUTQNSD, &naoEnviados) == 0 && naoEnviados > 0) {
      Esperar(true);
      NaoEnviadosMaximo(fd, 1);  // writable: nothing left unsent
      const bool saiu = Pronto(fd, POLLOUT, FimJanela());
      NaoEnviadosMaximo(fd, kNaoEnviadosEscrita);
      if (!saiu) return false;
    }
    limite = Relogio::now() + std::chrono::seconds(lim.SegundosPedido);
    Esperar(true);
    return true;
  }
  // The answer is prepared and written from now on.
  void Responder() {
    Esperar(false);
    janela = Relogio::now();
    janelaBytes = 0;
  }
  // What is left of a request refused for its size, read and thrown away
  // (the peer then reads the answer instead of a reset connection).
  void Descartar() {
    Esperar(true);
    limite = Relogio::now() + std::chrono::seconds(lim.SegundosOcioso);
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
      const bool esperava = estado.Esperando;
      bool bloqueado = false;
      for (;;) {
        const ssize_t n =
            ::send(sock.native_handle(), parte.data(), parte.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n >= 0) {
          if (bloqueado) estado.Esperando = esperava;
          Progresso(static_cast<std::size_t>(n));
          return static_cast<std::size_t>(n);
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
          ec = boost::system::error_code(errno, boost::system::system_category());
          return 0;
        }
        // Blocked on the peer: waiting, as a connection with no request.
        if (!bloqueado && !esperava) Esperar(true);
        bloqueado = true;
        if (!Pronto(sock.native_handle(), POLLOUT, FimJanela())) {
          ec = asio::error::timed_out;
          return 0;
        }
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

// Reads the request's body into `parser` (its header read), one step of the
// parser at a time: a chunk's size line with its extensions (the last one's
// with the trailer) is kept to `linha` bytes, read or still waiting for its
// end, as the body to its cap. False when a line passed that. The body's
// bytes, as they arrive, go to its place among those read at once
// (`lugar`); `recusa` gets the place's refusal (and its words), which stops
// the read.
template <class Stream>
bool LerCorpo(Stream& stream, beast::flat_buffer& buf, http::request_parser<http::string_body>& parser,
              std::size_t linha, TApi::TLugarCorpo* lugar, int& recusa, std::string& mensagem,
              boost::system::error_code& ec) {
  parser.eager(false);
  while (!parser.is_done()) {
    if (buf.size() > 0) {
      const std::size_t antes = parser.get().body().size();
      const std::size_t usados = parser.put(buf.data(), ec);
      buf.consume(usados);
      if (ec && ec != http::error::need_more) return true;
      const bool faltam = ec == http::error::need_more;
      ec = {};
      if (lugar && (recusa = lugar->Receber(parser.get().body().size(), mensagem)) != 0) return true;
      // What the step read besides the body: a line and the line breaks
      // around it.
      if (parser.chunked() && usados - (parser.get().body().size() - antes) > linha + 4) return false;
      if (parser.is_done()) break;
      if (!faltam && usados > 0) continue;
    }
    if (parser.chunked() && buf.size() > linha) return false;
    buf.commit(stream.read_some(buf.prepare(64 * 1024), ec));
    if (ec) return true;
  }
  return true;
}

// One connection: requests in turn until the peer closes or goes idle.
template <class Stream>
void Atender(Stream& stream, TSocketComPrazo& prazo, const std::string& endereco, TApi& api, bool tls) {
  const TLimites& lim = api.Limites();
  beast::flat_buffer buf;
  // The body may carry the files sent with a run, in base64.
  const std::uint64_t corpo =
      std::max<std::uint64_t>(lim.Corpo, (lim.BytesEnviados + 2) / 3 * 4 + 1024 * 1024);
  for (;;) {
    if (!prazo.NovoPedido()) return;
    // The body's place among those read at once, given back once it is
    // answered (the body freed first).
    TApi::TCorpoPermitido permitido;
    http::request_parser<http::string_body> parser;
    parser.header_limit(lim.Cabecalho);
    parser.body_limit(corpo);
    boost::system::error_code ec;
    http::read_header(stream, buf, parser, ec);
    // The body's cap is the route's (a login, a request with no live
    // session: a few KB), refused by its Content-Length before it is read,
    // and a chunked body stopped at the cap.
    std::uint64_t limite = corpo;
    bool linhaLonga = false;
    if (!ec) {
      const auto& h = parser.get();
      permitido = api.PermitirCorpo(std::string(h.method_string()), std::string(h.target()),
                                    std::string(h[http::field::cookie]), parser.content_length().value_or(0),
                                    parser.chunked());
      limite = permitido.Limite;
      if (parser.content_length() && *parser.content_length() > limite)
        ec = http::error::body_limit;
      else
        parser.body_limit(limite);
    }
    if (!ec && permitido.Status == 0) {
      linhaLonga = !LerCorpo(stream, buf, parser, lim.LinhaBloco, permitido.Lugar.get(), permitido.Status,
                             permitido.Mensagem, ec);
    }
    if (ec == http::error::end_of_stream || ec == asio::error::timed_out || ec == asio::error::eof) return;
    prazo.Responder();
    if (ec || linhaLonga || permitido.Status != 0) {
      // Refused before its body was read whole: the answer, and the
      // connection closed.
      permitido.Lugar.reset();
      const bool grande = ec == http::error::body_limit;
      int status = grande ? 413 : 400;
      std::string mensagem = "Pedido inválido.";
      if (grande) {
        mensagem = "O corpo do pedido passa de " +
                   (limite >= 1024 * 1024 ? std::to_string(limite / (1024 * 1024)) + " MB"
                                          : std::to_string(limite / 1024) + " KB") +
                   ".";
      } else if (linhaLonga) {
        mensagem =
            "Uma linha de tamanho de bloco do corpo (Transfer-Encoding: chunked), com suas "
            "extensões, passa de " +
            std::to_string(lim.LinhaBloco) + " bytes.";
      } else if (!ec) {
        status = permitido.Status;
        mensagem = permitido.Mensagem;
      }
      http::response<http::string_body> r{static_cast<http::status>(status), 11};
      r.set(http::field::content_type, "application/json; charset=utf-8");
      if (status == 429 || status == 503) r.set(http::field::retry_after, "1");
      Seguranca(r, tls);
      r.body() = "{\"erro\":\"" + mensagem + "\"}";
      r.prepare_payload();
      r.keep_alive(false);
      api.ContarResposta(status);
      http::write(stream, r, ec);
      if ((status != 400 || linhaLonga) && !ec) {
        // The rest of the body (up to 64 MB) is read and thrown away, within
        // the idle deadline.
        prazo.Descartar();
        char lixo[16 * 1024];
        for (std::uint64_t lidos = 0; lidos < 64 * 1024 * 1024;) {
          const std::size_t n = stream.read_some(asio::buffer(lixo), ec);
          if (ec || n == 0) break;
          lidos += n;
        }
      }
      return;
    }
    auto& req = parser.get();
    TPedido p;
    p.Metodo = std::string(req.method_string());
    const std::string alvo(req.target());
    const auto q = alvo.find('?');
    p.Caminho = alvo.substr(0, q);
    if (q != std::string::npos) p.Consulta = alvo.substr(q + 1);
    p.Corpo = std::move(req.body());  // the body held once
    p.Cookie = std::string(req[http::field::cookie]);
    p.Csrf = std::string(req["X-CSRF-Token"]);
    p.Endereco = endereco;
    p.Host = std::string(req[http::field::host]);
    p.Tipo = std::string(req[http::field::content_type]);
    p.Origem = std::string(req[http::field::origin]);
    TResposta resp = api.Atender(p);
    // Answered: the body freed and its place given back before the answer
    // is written, so a peer that has the answer finds the place free.
    std::string().swap(p.Corpo);
    permitido.Lugar.reset();
    api.ContarResposta(resp.Status);
    if (resp.Autenticado) prazo.estado.Autenticada = true;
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
    } else if (resp.Produtor) {
      // Written as it is made: chunked (HTTP/1.0, to the connection's end).
      http::response<http::empty_body> r{static_cast<http::status>(resp.Status), req.version()};
      r.set(http::field::content_type, resp.Tipo);
      for (const auto& [n, v] : resp.Cabecalhos) r.insert(n, v);
      Seguranca(r, tls);
      const bool blocos = req.version() >= 11;
      r.chunked(blocos);
      r.keep_alive(manter && blocos);
      http::response_serializer<http::empty_body> sr{r};
      http::write_header(stream, sr, ec);
      const bool inteiro = !ec && resp.Produtor([&](std::string_view parte) {
        if (parte.empty()) return true;
        const asio::const_buffer b(parte.data(), parte.size());
        if (blocos)
          asio::write(stream, http::make_chunk(b), ec);
        else
          asio::write(stream, b, ec);
        return !ec;
      });
      if (!ec && inteiro && blocos) asio::write(stream, http::make_chunk_last(), ec);
      if (!inteiro || !blocos) return;
    } else {
      http::response<http::string_body> r{static_cast<http::status>(resp.Status), req.version()};
      r.set(http::field::content_type, resp.Tipo);
      for (const auto& [n, v] : resp.Cabecalhos) r.insert(n, v);
      Seguranca(r, tls);
      if (p.Metodo != "HEAD") r.body() = std::move(resp.Corpo);  // the body held once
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
// on its peer (for a request, or for the peer to take an answer) is shut
// down, a clerk's (a live session's) only when no other waits. False when
// every one is busy answering.
bool AbrirEspaco(std::list<std::unique_ptr<TConexao>>& conexoes, std::size_t maximo,
                 const std::string* endereco) {
  std::size_t abertas = 0;
  TConexao* velha = nullptr;
  for (auto& c : conexoes) {
    if (c->Despejada || c->Fim || (endereco && c->Endereco != *endereco)) continue;
    ++abertas;
    if (!c->Estado.Esperando) continue;
    const bool clerk = c->Estado.Autenticada;
    if (!velha || (!clerk && velha->Estado.Autenticada) ||
        (clerk == velha->Estado.Autenticada && c->Estado.Desde < velha->Estado.Desde))
      velha = c.get();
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
  // Sockets close on exec: the runs and look-ups started do not inherit the
  // listening socket or the clerks' connections.
  const int fdEscuta = ::socket(ep.protocol().family(), SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fdEscuta < 0)
    ec = boost::system::error_code(errno, boost::system::system_category());
  else if (acc.assign(ep.protocol(), fdEscuta, ec); ec)
    ::close(fdEscuta);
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
    api.RegistrarRecusas();
    if (::poll(&p, 1, 200) <= 0) {
      recolher(false);
      continue;
    }
    const int fd = ::accept4(acc.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    tcp::socket s(ioc);
    s.assign(ep.protocol(), fd, ec);
    if (ec) {
      ::close(fd);
      continue;
    }
    NaoEnviadosMaximo(fd, kNaoEnviadosEscrita);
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
