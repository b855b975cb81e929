/*
 * Turns raw requests into checked values, and the results of child processes into JSON answers.
 * Input comes through the body and query readers and passes the name and value checks before it
 * becomes command-line arguments or a database look-up. Refusals take two forms: exceptions with a
 * message for the user, where EnPedido also carries the HTTP status, and ready TResposta values.
 * The functions keep no state between calls; what is shared lives in TContexto, where MBanco
 * guards the database connection and MFilhos the counts of running children. The two locks are not
 * held together here.
 */
#include "host/web/ApiComum.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <unordered_map>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace web {

namespace fs = std::filesystem;

// Compact output. The replace handler writes U+FFFD for invalid UTF-8, where the default one would
// throw, so a message that echoes a client's bytes can still be sent.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Curto(const std::string& t) {
  // The cut counts bytes and may split a UTF-8 character; Dump then replaces the stray bytes.
  std::string r = t.size() > 60 ? t.substr(0, 60) + "…" : t;
  // The cast below keeps bytes from 0x80 up out of the control range where char is signed.
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return r;
}

TResposta Json(int status, const json& j) {
  TResposta r;
  r.Status = status;
  r.Corpo = Dump(j);
  return r;
}

TResposta Erro(int status, const std::string& mensagem) { return Json(status, {{"erro", mensagem}}); }

std::string Aleatorio(int bytes) {
  std::vector<unsigned char> b(static_cast<std::size_t>(bytes));
  // A failure raises instead of returning the zeroed buffer as if it were random. Each byte gives
  // two digits: 16 bytes make 32 characters.
  if (RAND_bytes(b.data(), bytes) != 1)
    throw pl::Exception("Não foi possível gerar um número aleatório (OpenSSL).");
  static const char* hex = "0123456789abcdef";
  std::string r;
  for (unsigned char c : b) {
    r += hex[c >> 4];
    r += hex[c & 15];
  }
  return r;
}

// Gathers the differences of all bytes and looks at them once at the end, so the time taken does
// not tell where the first one lies. Different lengths return at once: the length is not hidden.
bool IguaisTempoConstante(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
  return d == 0;
}

std::string DecodificarUrl(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // "%41" becomes "A". An incomplete or non-hexadecimal escape ("%4", "%zz") stays as written,
    // so std::stoi sees two hexadecimal digits and cannot throw.
    if (s[i] == '+') {
      r += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      r += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

TPares LerConsulta(const std::string& texto) {
  TPares r;
  std::stringstream partes(texto);
  for (std::string p; std::getline(partes, p, '&');) {
    if (p.empty()) continue;
    // Splitting comes before decoding, so an encoded "%26" or "%3D" stays inside its name or
    // value. "a" and "a=" both give an empty value; repeated names are all kept, in order.
    const auto igual = p.find('=');
    r.emplace_back(DecodificarUrl(p.substr(0, igual)),
                   igual == std::string::npos ? std::string() : DecodificarUrl(p.substr(igual + 1)));
  }
  return r;
}

std::vector<std::string> ValoresCookie(const std::string& cabecalho, const std::string& nome) {
  std::vector<std::string> r;
  std::stringstream partes(cabecalho);
  for (std::string p; std::getline(partes, p, ';');) {
    p = pl::Trim(p);
    // The "=" right after the name makes the match exact: a search for "sid" passes over "sid2=x".
    // The value is returned as sent, not URL-decoded.
    if (p.size() > nome.size() && p.compare(0, nome.size(), nome) == 0 && p[nome.size()] == '=')
      r.push_back(p.substr(nome.size() + 1));
  }
  return r;
}

std::string ValorCookie(const std::string& cabecalho, const std::string& nome) {
  const std::vector<std::string> v = ValoresCookie(cabecalho, nome);
  return v.empty() ? std::string() : v.front();
}

// Without "=", spaces or "-", a name cannot look like an option or move the split of a NAME=VALUE
// argument.
bool NomeSimples(const std::string& n) {
  return !n.empty() && n.size() <= 100 &&
         std::all_of(n.begin(), n.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::vector<std::string> SegmentosCaminho(const std::string& caminho) {
  std::vector<std::string> r;
  std::stringstream partes(caminho);
  // Split before decoding: "a%2Fb" is one segment, "a/b", so a segment returned may itself hold a
  // slash. Doubled slashes add no empty segment.
  for (std::string p; std::getline(partes, p, '/');)
    if (!p.empty()) r.push_back(DecodificarUrl(p));
  return r;
}

namespace {

// Builds the body's value as it is read: each object's keys indexed by a hash
// (the ordered object's own insert looks through every key before it), at
// most `maximo` members in an object or a list, and at most `memoria` bytes
// taken (an estimate of what each value, text, key and its index hold). A
// repeated key keeps its first place and its last value, as the library's
// own parser does.
class TLeitorCorpo {
 public:
  TLeitorCorpo(std::size_t maximo, std::uint64_t memoria) : maximo_(maximo), memoria_(memoria) {}
  json Raiz;
  bool Excesso = false;
  bool ExcessoMemoria = false;

  // The parser calls these handlers in document order, and a false return ends sax_parse. Excesso
  // and ExcessoMemoria tell a limit reached from a syntax error, which sets Posicao instead. A
  // reader serves one body, since its totals are not reset.
  bool null() { return Colocar(nullptr) != nullptr; }
  bool boolean(bool v) { return Colocar(v) != nullptr; }
  bool number_integer(json::number_integer_t v) { return Colocar(v) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return Colocar(v) != nullptr; }
  bool number_float(json::number_float_t v, const json::string_t&) { return Colocar(v) != nullptr; }
  bool string(json::string_t& v) {
    // The text is charged before it is stored: "abc" costs 48 here and 32 in Colocar, 80 in all; a
    // text of 20 characters costs 37 more.
    return Gastar(kTexto + Fora(v.size())) && Colocar(std::move(v)) != nullptr;
  }
  bool binary(json::binary_t& v) { return Colocar(json::binary(std::move(v))) != nullptr; }
  bool start_object(std::size_t) { return Abrir(json::object()); }
  bool start_array(std::size_t) { return Abrir(json::array()); }
  bool key(json::string_t& k) {
    // Held until the value arrives in Colocar. The length counts twice because both the member and
    // Indice keep a copy of the key.
    chave_ = std::move(k);
    return Gastar(kMembro + 2 * Fora(chave_.size()));
  }
  bool end_object() {
    pilha_.pop_back();
    return true;
  }
  bool end_array() {
    pilha_.pop_back();
    return true;
  }
  bool parse_error(std::size_t posicao, const std::string&, const nlohmann::detail::exception&) {
    Posicao = posicao;
    return false;
  }
  std::size_t Posicao = 0;  // of a syntax error

 private:
  using TMembros = json::object_t::Container;
  struct TNivel {
    // Points into the parent's storage. It stays valid because only the innermost open level
    // grows: the parent gets its next member after this level is popped.
    json* Valor;
    std::unordered_map<std::string, std::size_t> Indice;  // an object's keys: their places
  };

  // Bytes estimated: a value in its list or object (with the room they
  // grow by), a text's own object, a list's or object's, a member's pair
  // and index entry; a text or key longer than the short-string buffer
  // takes its length more (`Fora`).
  static constexpr std::uint64_t kValor = 32, kTexto = 48, kConjunto = 40, kMembro = 128;
  // 15 characters cost nothing more; 16 cost 33.
  static std::uint64_t Fora(std::size_t n) { return n > 15 ? n + 17 : 0; }
  bool Gastar(std::uint64_t bytes) {
    // The sum only grows: a value replaced by a repeated key is not given back.
    gasto_ += bytes;
    if (gasto_ <= memoria_) return true;
    ExcessoMemoria = true;
    return false;
  }

  bool Abrir(json v) {
    if (!Gastar(kConjunto)) return false;
    // The container is placed empty and then filled through its final address, so the finished
    // tree needs no copying from level to level.
    json* lugar = Colocar(std::move(v));
    if (!lugar) return false;
    pilha_.push_back({lugar, {}});
    return true;
  }
  // `v` in the open object or list (or as the whole value); its place, null
  // beyond the cap.
  json* Colocar(json v) {
    if (!Gastar(kValor)) return nullptr;
    if (pilha_.empty()) {
      Raiz = std::move(v);
      return &Raiz;
    }
    TNivel& n = pilha_.back();
    if (n.Valor->is_array()) {
      auto& a = n.Valor->get_ref<json::array_t&>();
      if (a.size() >= maximo_) return Excedeu();
      a.push_back(std::move(v));
      return &a.back();
    }
    // The cast reaches the vector under the ordered map, which appends without searching the keys.
    // Indice must therefore be kept in step by hand.
    auto& o = static_cast<TMembros&>(n.Valor->get_ref<json::object_t&>());
    // Looked up before the cap, so a repeated key is accepted even in a full object.
    // {"a":1,"b":2,"a":3} gives a=3, then b=2.
    if (const auto it = n.Indice.find(chave_); it != n.Indice.end()) {
      o[it->second].second = std::move(v);
      return &o[it->second].second;
    }
    if (o.size() >= maximo_) return Excedeu();
    // The index goes first: size() is still the place the new member will take, and the next line
    // moves chave_ away.
    n.Indice.emplace(chave_, o.size());
    o.emplace_back(std::move(chave_), std::move(v));
    return &o.back().second;
  }
  json* Excedeu() {
    Excesso = true;
    return nullptr;
  }

  std::size_t maximo_;
  std::uint64_t memoria_, gasto_ = 0;
  std::vector<TNivel> pilha_;
  std::string chave_;
};

}  // namespace

// Works in two passes, a bracket count and then the capped reader. When the second fails, the
// causes are told apart from the most specific to the most general.
json LerCorpo(const TPedido& p, const TLimites& l) {
  // Arrays and objects counted outside strings: a deep body is refused
  // before any parser or serializer walks it.
  int nivel = 0;
  bool texto = false;
  for (std::size_t i = 0; i < p.Corpo.size(); ++i) {
    const char c = p.Corpo[i];
    if (texto) {
      // Skips the escaped character, so an escaped quote does not end the text.
      if (c == '\\')
        ++i;
      else if (c == '"')
        texto = false;
    } else if (c == '"') {
      texto = true;
    } else if (c == '[' || c == '{') {
      if (++nivel > l.ProfundidadeJson)
        throw EnPedido(400, "O corpo do pedido tem mais de " + std::to_string(l.ProfundidadeJson) +
                                " níveis de listas e objetos.");
    } else if (c == ']' || c == '}') {
      // A closing bracket too many takes the count below zero, but the parser stops at that
      // bracket or before it, so nothing deeper after it is read.
      --nivel;
    }
  }
  // What the value may take once read: the body's size and a little more.
  const std::uint64_t memoria = p.Corpo.size() + l.MemoriaJson;
  TLeitorCorpo leitor(l.MembrosJson, memoria);
  if (!json::sax_parse(p.Corpo, &leitor)) {
    // The limits are tested first: a body that exceeds one may be valid JSON, and Posicao then
    // says nothing.
    if (leitor.Excesso)
      throw EnPedido(400, "Um objeto ou lista do corpo do pedido tem mais de " +
                              std::to_string(l.MembrosJson) + " membros.");
    if (leitor.ExcessoMemoria)
      throw EnPedido(413, "O corpo do pedido, lido, ocuparia mais de " +
                              std::to_string((memoria + 1024 * 1024 - 1) / (1024 * 1024)) +
                              " MB de memória: envie menos valores de cada vez.");
    // No body: the route says what it needs. A body that is no JSON (or no
    // UTF-8) is told as such, never as a value missing.
    if (pl::Trim(p.Corpo).empty()) return json(json::value_t::discarded);
    // Reached only after parsing failed, to choose the message. In UTF-8 a code point of 0x80 or
    // more takes at least two bytes, so one read from a single byte marks where the text is
    // invalid. Positions are told counting from 1.
    for (std::size_t i = 0; i < p.Corpo.size();) {
      const std::size_t inicio = i;
      if (pl::Utf8Next(p.Corpo, i) >= 0x80 && i == inicio + 1)
        throw EnPedido(400, "O corpo do pedido não é texto UTF-8 válido (byte " + std::to_string(inicio + 1) +
                                "): envie o JSON em UTF-8.");
    }
    throw EnPedido(400, "O corpo do pedido não é um JSON válido (erro no byte " +
                            std::to_string(std::max<std::size_t>(leitor.Posicao, 1)) + ").");
  }
  // A member is not moved implicitly on return; without std::move the whole tree would be copied.
  return std::move(leitor.Raiz);
}

std::string TextoDoValor(const json& v, const TLimites& l, const std::string& nome) {
  const std::string de = nome.empty() ? "" : " de " + nome;
  std::string t;
  if (v.is_string()) {
    t = v.get<std::string>();
  } else if (v.is_boolean()) {
    t = v.get<bool>() ? "1" : "0";
  } else if (v.is_null()) {
    t = "";
  } else if (v.is_number_integer()) {
    // is_number_integer holds for both kinds. Reading the unsigned one apart keeps values above
    // the signed maximum, such as 18446744073709551615.
    t = v.is_number_unsigned() ? std::to_string(v.get<unsigned long long>())
                               : std::to_string(v.get<long long>());
  } else if (v.is_number()) {
    // Fixed notation with the decimal comma, as a clerk types it: the items
    // read "1.5e-07" or a dot as no number.
    const double d = v.get<double>();
    char buf[400];
    // Writes the shortest digits that read back as the same double: 1.5e-07 gives "0.00000015",
    // then "0,00000015". Infinity would be written without an error code, hence the isfinite test.
    // The buffer has room for the 309 digits of the largest doubles.
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    if (r.ec != std::errc() || !std::isfinite(d))
      throw pl::Exception("Valor inválido" + de + ": não é um número finito.");
    t.assign(buf, r.ptr);
    std::replace(t.begin(), t.end(), '.', ',');
  } else {
    throw pl::Exception("Valor inválido" + de + ": use um texto, um número ou true/false.");
  }
  // Counted in bytes, on the converted text, so numbers are held to it as well.
  if (t.size() > l.TextoValor)
    throw pl::Exception("Valor" + de + " longo demais: no máximo " + std::to_string(l.TextoValor) +
                        " caracteres.");
  // A value of the query string may be any bytes.
  if (!pl::Utf8Valido(t)) throw pl::Exception("Valor" + de + " não é texto UTF-8 válido.");
  for (unsigned char c : t)
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f)
      throw pl::Exception("Valor" + de + " com caractere de controle: não é aceito.");
  return t;
}

void ContarTextoDosItens(std::size_t& total, const std::string& valor, const TLimites& l) {
  // `total` is the caller's running sum over one request and counts values, not names. With
  // TextoValor at 4096 the cap is 65536 bytes, told as 64 KB.
  total += valor.size();
  if (total > 16 * l.TextoValor)
    throw pl::Exception("Os valores dos parâmetros passam de " + std::to_string(16 * l.TextoValor / 1024) +
                        " KB no total.");
}

void ItensComoParametros(std::vector<std::string>& a, const json& corpo, const TLimites& l) {
  // `corpo` must be an object, since value() raises on other JSON types. A missing "itens" means
  // no items, while an explicit null is refused below.
  const json it = corpo.value("itens", json::object());
  if (!it.is_object()) throw pl::Exception("\"itens\" deve ser um objeto.");
  std::size_t total = 0;
  for (auto i = it.begin(); i != it.end(); ++i) {
    if (!NomeSimples(i.key())) throw pl::Exception("Parâmetro inválido: \"" + Curto(i.key()) + "\".");
    const std::string v = TextoDoValor(i.value(), l, i.key());
    ContarTextoDosItens(total, v, l);
    // Two entries per item, in the body's order: {"X": true} adds "-p" and "X=1".
    a.push_back("-p");
    a.push_back(i.key() + "=" + v);
  }
}

std::string TipoDoArquivo(const std::string& nome) {
  // The extension alone decides, in any case: "A.PDF" gives application/pdf. The content is not
  // looked at.
  std::string ext = fs::path(nome).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".html") return "text/html; charset=utf-8";
  if (ext == ".js") return "text/javascript; charset=utf-8";
  if (ext == ".css") return "text/css; charset=utf-8";
  if (ext == ".svg") return "image/svg+xml";
  if (ext == ".pdf") return "application/pdf";
  if (ext == ".csv") return "text/csv; charset=utf-8";
  if (ext == ".json") return "application/json; charset=utf-8";
  if (ext == ".txt" || ext == ".mox" || ext == ".rem" || ext == ".ret") return "text/plain; charset=utf-8";
  if (ext == ".xml") return "application/xml";
  return "application/octet-stream";
}

TPares LerSelecao(const json& j, const TLimites& l) {
  std::vector<std::pair<std::string, std::string>> r;
  if (j.is_null()) return r;
  if (!j.is_object()) throw pl::Exception("\"selecao\" deve ser um objeto {\"CodigoEmpresa\": \"1\", ...}.");
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!NomeSimples(it.key())) throw pl::Exception("Nome de seleção inválido: \"" + Curto(it.key()) + "\".");
    // true/false is no code (an item's check box reads it as 1 and 0).
    if (it.value().is_boolean())
      throw pl::Exception("O valor da seleção " + it.key() + " deve ser um código (número inteiro): " +
                          (it.value().get<bool>() ? "true" : "false") + ".");
    // A list or an object neither: the values a selection takes are said.
    if (it.value().is_structured())
      throw pl::Exception("O valor da seleção " + it.key() +
                          " deve ser um código (número inteiro), em texto ou número: " +
                          (it.value().is_array() ? "uma lista não é aceita." : "um objeto não é aceito."));
    const std::string v = pl::Trim(TextoDoValor(it.value(), l, it.key()));
    // A null or blank value leaves the item out of the selection instead of being refused.
    if (v.empty()) continue;
    // Nine digits fit an int, so std::stoi on an accepted code cannot overflow. "-1" and "1,5" are
    // refused.
    if (!std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c); }) || v.size() > 9)
      throw pl::Exception("O valor da seleção " + it.key() + " deve ser um código (número inteiro): \"" + v +
                          "\".");
    r.emplace_back(it.key(), v);
  }
  return r;
}

TPares SelecaoDoPedido(const TPedido& p, const json& corpo, const TPares& daSessao, const TLimites& l) {
  // The body wins even when its "selecao" is {} or null: that means no selection, not the
  // session's.
  if (corpo.is_object() && corpo.contains("selecao")) return LerSelecao(corpo["selecao"], l);
  json daConsulta = json::object();
  bool dada = false;
  for (const auto& [n, v] : LerConsulta(p.Consulta))
    if (n.rfind("selecao.", 0) == 0) {
      dada = true;
      // "selecao.CodigoEmpresa=5" is stored as CodigoEmpresa, the prefix being 8 characters long.
      // A name given twice keeps its last value.
      daConsulta[n.substr(8)] = v;
    }
  return dada ? LerSelecao(daConsulta, l) : daSessao;
}

std::optional<TResposta> RecusaDaSelecao(TContexto& ctx, const TPares& selecao) {
  std::string empresa, periodo, nomeEmpresa, nomePeriodo;
  for (const auto& [n, v] : selecao) {
    // The name is kept as the client spelled it, so that the refusal points at the item it sent.
    if (pl::SameText(n, "CodigoEmpresa")) empresa = v, nomeEmpresa = n;
    if (pl::SameText(n, "CodigoPerCalculo")) periodo = v, nomePeriodo = n;
  }
  // Codes only (LerSelecao): several companies are the runs' own refusal.
  const auto codigo = [](const std::string& v) {
    return !v.empty() && v.size() <= 9 && v.find_first_not_of("0123456789") == std::string::npos;
  };
  // A period is one company's: without the company it names nothing (the
  // modules would blame the company's configuration).
  if (empresa.empty() && !periodo.empty())
    return Json(422, {{"erro", "Período de cálculo " + periodo +
                                   " sem empresa: o período é de uma empresa; informe a empresa da seleção "
                                   "(CodigoEmpresa) junto com ele."},
                      {"selecao", "CodigoEmpresa"}});
  // With no single plain code there is no company to look up, so nullopt does not by itself mean
  // that one exists.
  if (!codigo(empresa)) return std::nullopt;
  const int e = std::stoi(empresa);
  // temPeriodo starts true so that a company without a period passes.
  bool temEmpresa = false, temPeriodo = true;
  {
    // Held just for the queries on the shared connection; the answers are built after it is
    // released. The period is searched within the company, and only once the company is found.
    const std::lock_guard<std::mutex> l(ctx.MBanco);
    temEmpresa =
        !pl::ExecutarSQL("select CODIGOEMPRESA from EMPRESA where CODIGOEMPRESA = :E", pl::Variant(e))->Eof();
    if (temEmpresa && codigo(periodo))
      temPeriodo = !pl::ExecutarSQL(
                        "select CODIGOPERCALCULO from PERIODOCALCULO where CODIGOEMPRESA = :E and "
                        "CODIGOPERCALCULO = :P",
                        pl::VarArrayOf({e, std::stoi(periodo)}))
                        ->Eof();
  }
  if (!temEmpresa)
    return Json(422,
                {{"erro", "Empresa " + std::to_string(e) + " não cadastrada."}, {"selecao", nomeEmpresa}});
  if (!temPeriodo)
    return Json(422, {{"erro", "Período de cálculo " + std::to_string(std::stoi(periodo)) +
                                   " não cadastrado na empresa " + std::to_string(e) + "."},
                      {"selecao", nomePeriodo}});
  return std::nullopt;
}

std::vector<std::string> TContexto::Comando(std::initializer_list<std::string> inicio) const {
  std::vector<std::string> a(inicio);
  a.insert(a.end(), Cfg.ArgumentosBase.begin(), Cfg.ArgumentosBase.end());
  return a;
}

TVagaFilho::TVagaFilho(TContexto& ctx, int usuario) : ctx_(ctx), usuario_(usuario) {
  // The check and the count share one lock; apart, two requests could both take the last place.
  const std::lock_guard<std::mutex> l(ctx_.MFilhos);
  const TLimites& lim = ctx_.Cfg.Limites;
  if (ctx_.FilhosUsuario[usuario_] >= lim.FilhosPorUsuario)
    Motivo = "Você já tem " + std::to_string(lim.FilhosPorUsuario) +
             " consultas ao servidor em andamento: aguarde uma terminar e tente de novo.";
  else if (ctx_.Filhos >= lim.Filhos)
    Motivo = "O servidor já atende " + std::to_string(lim.Filhos) +
             " consultas ao mesmo tempo: aguarde um pouco e tente de novo.";
  if (!Motivo.empty()) return;
  ++ctx_.FilhosUsuario[usuario_];
  ++ctx_.Filhos;
}

TVagaFilho::~TVagaFilho() {
  // A refused place counted nothing and gives nothing back. Motivo decides this, so callers must
  // leave it unchanged.
  if (!Motivo.empty()) return;
  const std::lock_guard<std::mutex> l(ctx_.MFilhos);
  // The entry goes with the user's last child; operator[] creates it again at zero on the next
  // request.
  if (--ctx_.FilhosUsuario[usuario_] == 0) ctx_.FilhosUsuario.erase(usuario_);
  --ctx_.Filhos;
}

void Selecionar(std::vector<std::string>& a, const TPares& selecao) {
  for (const auto& [n, v] : selecao) {
    a.push_back("--selecao");
    a.push_back(n + "=" + v);
  }
}

TResposta ErroDoFilho(const TSaidaProcesso& s) {
  std::string m = pl::Trim(s.Erros);
  if (m.rfind("erro: ", 0) == 0) m = m.substr(6);
  if (m.empty()) m = "O comando terminou com o código " + std::to_string(s.Codigo) + ".";
  // Exit code 2 is answered as 422, a request the client can correct; other codes become 500.
  return Erro(s.Codigo == 2 ? 422 : 500, m);
}

TResposta JsonDoFilho(const TSaidaProcesso& s, const std::function<json(const json&)>& converter) {
  if (s.Codigo != 0) return ErroDoFilho(s);
  // With exceptions turned off, unreadable output comes back as a discarded value. `converter`
  // thus sees only parsed JSON from a child that ended with 0.
  json j = json::parse(s.Saida, nullptr, false);
  if (j.is_discarded()) return Erro(500, "A resposta do comando não pôde ser lida.");
  return Json(200, converter(j));
}

}  // namespace web
