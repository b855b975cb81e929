/*
 * Builds a reduced JSON tree while the parser is still reading, so memory follows the limits and
 * not the size of the input. LerResultado feeds a TLeitor, which keeps a stack with one frame per
 * open object or array; a finished value goes through Colocar into the frame below it. Lists of
 * notices get a head, a share for important ones and a sliding tail, and what falls between is
 * counted and told by one notice from FecharLacuna. Gastar and Devolver keep a byte budget for
 * each of the two sections, which Cabe consults before more is kept.
 */
#include "host/web/Resultado.h"

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/TipoMensagem.h"

namespace web {

namespace {

using json = nlohmann::ordered_json;

// Members of an object, elements of a list that is no list of notices.
constexpr std::size_t kMembros = 2000;

// "379.850"
std::string Milhar(std::uint64_t n) {
  // A dot goes in where the digits left are a multiple of 3: for 379850, at i = 3, 6 - 3 = 3 gives
  // "379.850". The test on i avoids a leading dot.
  const std::string d = std::to_string(n);
  std::string s;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i > 0 && (d.size() - i) % 3 == 0) s += '.';
    s += d[i];
  }
  return s;
}

bool Importante(int tipo) { return tipo == 0 || tipo == 1 || tipo == 2; }  // error, warning, inconsistency

// -1 stands for a value that is no object or has no integer "kind"; such notices are still
// counted, under that number.
int TipoDoAviso(const json& v) {
  if (!v.is_object()) return -1;
  const auto it = v.find("kind");
  return it != v.end() && it->is_number_integer() ? it->get<int>() : -1;
}

// What a value takes of a tree's budget (as counted while it was read).
std::uint64_t Custo(const json& v) {
  // Must charge as the reader does: 64 for an object, 16 for a scalar, size + 16 for a string,
  // nothing for an array or a key. {"kind":1,"text":"abc"} costs 64 + 16 + 19 = 99. If the two
  // differed, Devolver would give back more or less than was spent.
  if (v.is_object()) {
    std::uint64_t c = 64;
    for (const auto& m : v) c += Custo(m);
    return c;
  }
  if (v.is_array()) {
    std::uint64_t c = 0;
    for (const auto& m : v) c += Custo(m);
    return c;
  }
  if (v.is_string()) return v.get_ref<const std::string&>().size() + 16;
  return 16;
}

// Handler of the parser's events. The callbacks return true even for what they leave out, so that
// reading goes on; only parse_error stops it.
class TLeitor {
 public:
  explicit TLeitor(const TLimitesResultado& l) : l_(l) {}

  json Raiz;
  bool Cortado = false;

  bool null() { return Escalar(json(nullptr)); }
  bool boolean(bool v) { return Escalar(json(v)); }
  bool number_integer(json::number_integer_t v) { return Escalar(json(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Escalar(json(v)); }
  bool number_float(json::number_float_t v, const std::string&) { return Escalar(json(v)); }
  bool string(std::string& v) {
    if (pular_ > 0) return true;
    Cortar(v);
    Gastar(v.size() + 16);
    return Colocar(json(std::move(v)));
  }
  bool binary(json::binary_t&) { return Escalar(json(nullptr)); }
  bool key(std::string& k) {
    if (pular_ > 0) return true;
    Cortar(k);
    // Held in the object's frame until its value is complete, which for a nested value is after
    // many other events.
    quadros_.back().Chave = std::move(k);
    return true;
  }
  bool start_object(std::size_t) {
    // `pular_` is the depth inside a skipped value: each nested start adds one and each end takes
    // one, so [[1],[2]] goes 1, 2, 1, 2, 1, 0 and reading resumes exactly after it.
    if (pular_ > 0 || Pular()) {
      ++pular_;
      return true;
    }
    Entrar(json::object(), false);
    Gastar(64);
    return true;
  }
  bool end_object() { return Sair(); }
  bool start_array(std::size_t) {
    if (pular_ > 0 || Pular()) {
      ++pular_;
      return true;
    }
    // The lists of notices: "tree" and each notice's "children", "messages".
    const std::string chave = quadros_.empty() ? std::string() : quadros_.back().Chave;
    // One open frame means this list is a direct member of the top-level value, so a "tree" or
    // "messages" deeper down is not taken for a section.
    const bool raiz = quadros_.size() == 1;
    bool avisos = false;
    if (raiz && (chave == "tree" || chave == "messages")) {
      secao_ = chave == "tree" ? 0 : 1;
      avisos = true;
    } else if (secao_ == 0 && chave == "children") {
      avisos = true;
    }
    Entrar(json::array(), avisos);
    return true;
  }
  bool end_array() { return Sair(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  // An open object or array. The fields from `Cabeca` on serve lists of notices: how many first
  // and important ones were kept, the latest ones with their costs, and the count by type of those
  // left out since the last one kept.
  struct TQuadro {
    json Valor;
    std::string Chave;
    bool Avisos = false;
    std::size_t Membros = 0, Cabeca = 0, Importantes = 0;
    std::deque<std::pair<json, std::uint64_t>> Cauda;
    std::uint64_t Omitidos = 0;
    std::map<int, std::uint64_t> PorTipo;
  };

  // The result's list of files is not read: the server lists the folder.
  bool Pular() const { return quadros_.size() == 1 && quadros_.back().Chave == "files"; }

  void Entrar(json v, bool avisos) {
    TQuadro q;
    q.Valor = std::move(v);
    q.Avisos = avisos;
    quadros_.push_back(std::move(q));
  }

  bool Sair() {
    if (pular_ > 0) {
      --pular_;
      return true;
    }
    TQuadro q = std::move(quadros_.back());
    quadros_.pop_back();
    if (q.Avisos) {
      // The gap's notice goes before the tail, as the notices it counts came earlier than those.
      FecharLacuna(q);
      for (auto& [v, c] : q.Cauda) q.Valor.push_back(std::move(v));
    }
    // The section ends when its list returns to the top level; what follows is charged to no
    // budget.
    if (quadros_.size() == 1 && (quadros_.back().Chave == "tree" || quadros_.back().Chave == "messages"))
      secao_ = -1;
    return Colocar(std::move(q.Valor));
  }

  bool Escalar(json v) {
    if (pular_ > 0) return true;
    Gastar(16);
    return Colocar(std::move(v));
  }

  void Cortar(std::string& t) {
    if (t.size() <= l_.Texto) return;
    // `t` is longer than the limit, so t[n] exists. With a limit of 4, "abcé" has its last
    // character in bytes 3 and 4: n steps back from 4 to 3 and "abc" is left. The mark appended
    // next comes on top of the limit.
    std::size_t n = l_.Texto;
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;  // a whole UTF-8 character
    t.resize(n);
    t += "… (texto cortado)";
    Cortado = true;
  }

  void Gastar(std::uint64_t n) {
    if (secao_ >= 0) usados_[secao_] += n;
  }
  void Devolver(std::uint64_t n) {
    // Held at zero, as the unsigned count would otherwise wrap to a huge one and nothing more
    // would fit.
    if (secao_ >= 0) usados_[secao_] -= std::min(n, usados_[secao_]);
  }
  bool Cabe() const { return secao_ < 0 || usados_[secao_] <= l_.BytesPorArvore; }

  void Omitir(TQuadro& q, const json& v, std::uint64_t custo) {
    ++q.Omitidos;
    ++q.PorTipo[TipoDoAviso(v)];
    Devolver(custo);
    Cortado = true;
  }

  // The notices left out since the last one kept, told by one in their place.
  void FecharLacuna(TQuadro& q) {
    if (q.Omitidos == 0) return;
    std::string tipos;
    bool importantes = false;
    for (const auto& [tipo, n] : q.PorTipo) {
      const std::string rotulo = pl::RotuloTipoMensagem(tipo);
      tipos += (tipos.empty() ? "" : ", ") + (rotulo.empty() ? std::string("sem tipo") : rotulo) + ": " +
               Milhar(n);
      importantes = importantes || Importante(tipo);
    }
    // A gap that hides an error, warning or inconsistency is itself shown as a warning.
    const int tipo = importantes ? 1 : 4;
    // The counts, for a later read of what was kept to go on from them.
    json contagem = json::object();
    for (const auto& [t, n] : q.PorTipo) contagem[std::to_string(t)] = n;
    json a = {
        {"kind", tipo},
        {"omitted", std::move(contagem)},
        {"text", "… e mais " + Milhar(q.Omitidos) + (q.Omitidos == 1 ? " aviso" : " avisos") + " (" + tipos +
                     "), não guardados: de uma lista longa, a interface web guarda os primeiros avisos, os "
                     "de erro e de aviso e os últimos."}};
    if (secao_ == 0) {
      a["kindName"] = pl::NomeTipoMensagem(tipo);
      a["company"] = nullptr;
      a["contract"] = nullptr;
      a["children"] = json::array();
    }
    // Charged but not checked against the budget: the gap is told even when nothing else fits.
    Gastar(Custo(a));
    q.Valor.push_back(std::move(a));
    q.Omitidos = 0;
    q.PorTipo.clear();
  }

  bool Colocar(json v) {
    if (quadros_.empty()) {
      Raiz = std::move(v);
      return true;
    }
    TQuadro& q = quadros_.back();
    if (!q.Avisos) {
      // The excess is dropped without a notice; only `Cortado` tells of it.
      if (q.Membros >= kMembros) {
        Devolver(Custo(v));
        Cortado = true;
        return true;
      }
      ++q.Membros;
      if (q.Valor.is_object())
        q.Valor[q.Chave] = std::move(v);
      else
        q.Valor.push_back(std::move(v));
      return true;
    }
    // The cost of the notice as reduced, with its children already cut, which is what it still
    // holds of the budget.
    const std::uint64_t custo = Custo(v);
    if (v.is_object() && v.contains("omitted") && v["omitted"].is_object()) {
      // Told by an earlier read in place of others: they stay counted, after
      // the last ones held before it.
      Devolver(custo);
      // The tail precedes the counted gap, so it joins the same gap; kept, it would end up after
      // it, out of order.
      for (const auto& [u, c] : q.Cauda) Omitir(q, u, c);
      q.Cauda.clear();
      for (auto it = v["omitted"].begin(); it != v["omitted"].end(); ++it) {
        if (!it.value().is_number_unsigned()) continue;
        const std::uint64_t n = it.value().get<std::uint64_t>();
        q.Omitidos += n;
        // The keys are the type numbers FecharLacuna wrote as text, "-1" included.
        q.PorTipo[std::atoi(it.key().c_str())] += n;
      }
      return true;
    }
    // A gap may be open even here, from an earlier read's counts, and must be told before the next
    // notice kept.
    if (q.Cabeca < l_.AvisosPorLista && Cabe()) {
      FecharLacuna(q);
      q.Valor.push_back(std::move(v));
      ++q.Cabeca;
      return true;
    }
    if (Importante(TipoDoAviso(v)) && q.Importantes < l_.AvisosPorLista && Cabe()) {
      // The last ones held so far come before it: left out with the others.
      for (const auto& [u, c] : q.Cauda) Omitir(q, u, c);
      q.Cauda.clear();
      FecharLacuna(q);
      q.Valor.push_back(std::move(v));
      ++q.Importantes;
      return true;
    }
    // With limits of 200 and 20 and a budget that suffices, 300 plain notices leave 200 at the
    // head and the last 20 here; 80 are counted, and the list ends with 221 entries.
    q.Cauda.emplace_back(std::move(v), custo);
    // Over budget, the oldest of the tail go first, and the one just added may go too.
    while (!q.Cauda.empty() && (q.Cauda.size() > l_.UltimosPorLista || !Cabe())) {
      Omitir(q, q.Cauda.front().first, q.Cauda.front().second);
      q.Cauda.pop_front();
    }
    return true;
  }

  // A reference: the limits must outlive the reader.
  const TLimitesResultado& l_;
  std::vector<TQuadro> quadros_;
  int pular_ = 0;
  int secao_ = -1;  // 0 "tree", 1 "messages", -1 elsewhere
  std::uint64_t usados_[2] = {0, 0};
};

}  // namespace

TResultadoLido LerResultado(std::istream& in, const TLimitesResultado& l) {
  TLeitor leitor(l);
  TResultadoLido r;
  // Broken JSON and a document that is just null both give a discarded value, with `Cortado`
  // false.
  if (!json::sax_parse(in, &leitor) || leitor.Raiz.is_null()) {
    r.Resultado = json(json::value_t::discarded);
    return r;
  }
  r.Resultado = std::move(leitor.Raiz);
  r.Cortado = leitor.Cortado;
  return r;
}

}  // namespace web
