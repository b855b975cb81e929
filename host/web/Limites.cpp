/*
 * Changes numeric limits in a TLimites from text of the form name=value, one at a time or as a
 * comma-separated list. The list function only cuts the text into entries; the single-entry
 * function parses, checks and stores each one. Names are matched exactly, case and spaces
 * included, against a table that ties each to one field. A bad entry raises pl::Exception and
 * leaves its field untouched, but entries earlier in the list have already been stored by then.
 */
#include "host/web/Limites.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "platform/core/Exceptions.h"

namespace web {

void DefinirLimite(TLimites& l, const std::string& atribuicao) {
  // Only the first '=' splits the text, so "Corpo=1=2" gives the value "1=2", which the number
  // check refuses. With no '=', the name is the whole text and the value is empty, which is
  // refused too.
  const auto igual = atribuicao.find('=');
  const std::string nome = atribuicao.substr(0, igual);
  const std::string texto = igual == std::string::npos ? std::string() : atribuicao.substr(igual + 1);
  long long v = 0;
  // from_chars takes no leading space or '+', and reports a number too large for long long through
  // erro rather than wrapping it.
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  // The comparison with the end of the text refuses trailing characters: "12x" parses as 12 but
  // stops at the 'x'. Zero and negatives fail here too, so no limit can be turned off by setting
  // it to 0. This runs before the name lookup, so an unknown name with a bad value gets the value
  // message.
  if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size() || v <= 0)
    throw pl::Exception("Limite " + nome + ": o valor deve ser um número inteiro positivo.");
  // The lambdas hold l and v by reference, so they are valid only during this call, and building
  // the table changes nothing: a field is written only when its entry is invoked.
  const std::map<std::string, std::function<void()>> campos = {
      {"Cabecalho", [&] { l.Cabecalho = static_cast<std::uint32_t>(v); }},
      {"Corpo", [&] { l.Corpo = static_cast<std::uint64_t>(v); }},
      {"LinhaBloco", [&] { l.LinhaBloco = static_cast<std::size_t>(v); }},
      {"CorposPorUsuario", [&] { l.CorposPorUsuario = static_cast<std::uint64_t>(v); }},
      {"CorposReserva", [&] { l.CorposReserva = static_cast<std::uint64_t>(v); }},
      {"CorpoPequeno", [&] { l.CorpoPequeno = static_cast<std::uint64_t>(v); }},
      {"Corpos", [&] { l.Corpos = static_cast<std::uint64_t>(v); }},
      {"Conexoes", [&] { l.Conexoes = static_cast<std::size_t>(v); }},
      {"ConexoesPorEndereco", [&] { l.ConexoesPorEndereco = static_cast<std::size_t>(v); }},
      {"SegundosOcioso", [&] { l.SegundosOcioso = static_cast<int>(v); }},
      {"SegundosPedido", [&] { l.SegundosPedido = static_cast<int>(v); }},
      {"SegundosEscrita", [&] { l.SegundosEscrita = static_cast<int>(v); }},
      {"BytesEscrita", [&] { l.BytesEscrita = static_cast<std::uint64_t>(v); }},
      {"FalhasLivres", [&] { l.FalhasLivres = static_cast<int>(v); }},
      {"EsperaMaxima", [&] { l.EsperaMaxima = static_cast<int>(v); }},
      {"TetoFalhasUsuario", [&] { l.TetoFalhasUsuario = static_cast<int>(v); }},
      {"ContadoresFalhas", [&] { l.ContadoresFalhas = static_cast<std::size_t>(v); }},
      {"ConferenciasSenha", [&] { l.ConferenciasSenha = static_cast<std::size_t>(v); }},
      {"ProfundidadeJson", [&] { l.ProfundidadeJson = static_cast<int>(v); }},
      {"MembrosJson", [&] { l.MembrosJson = static_cast<std::size_t>(v); }},
      {"CorpoEntrada", [&] { l.CorpoEntrada = static_cast<std::size_t>(v); }},
      {"MemoriaJson", [&] { l.MemoriaJson = static_cast<std::uint64_t>(v); }},
      {"TextoValor", [&] { l.TextoValor = static_cast<std::size_t>(v); }},
      {"Senha", [&] { l.Senha = static_cast<std::size_t>(v); }},
      {"ArquivosEnviados", [&] { l.ArquivosEnviados = static_cast<std::size_t>(v); }},
      {"BytesEnviados", [&] { l.BytesEnviados = static_cast<std::uint64_t>(v); }},
      {"ExecucoesPorUsuario", [&] { l.ExecucoesPorUsuario = static_cast<std::size_t>(v); }},
      {"Execucoes", [&] { l.Execucoes = static_cast<std::size_t>(v); }},
      {"FilhosPorUsuario", [&] { l.FilhosPorUsuario = static_cast<std::size_t>(v); }},
      {"Filhos", [&] { l.Filhos = static_cast<std::size_t>(v); }},
      {"BytesConsultaInteira", [&] { l.BytesConsultaInteira = static_cast<std::uint64_t>(v); }},
      {"SegundosPergunta", [&] { l.SegundosPergunta = static_cast<int>(v); }},
      {"SegundosRetencao", [&] { l.SegundosRetencao = static_cast<int>(v); }},
      {"GuardadasPorUsuario", [&] { l.GuardadasPorUsuario = static_cast<std::size_t>(v); }},
      {"Guardadas", [&] { l.Guardadas = static_cast<std::size_t>(v); }},
      {"BytesGuardadosPorUsuario", [&] { l.BytesGuardadosPorUsuario = static_cast<std::uint64_t>(v); }},
      {"BytesGuardados", [&] { l.BytesGuardados = static_cast<std::uint64_t>(v); }},
      {"ConcluidasPorUsuario", [&] { l.ConcluidasPorUsuario = static_cast<std::size_t>(v); }},
      {"Concluidas", [&] { l.Concluidas = static_cast<std::size_t>(v); }},
      {"ArquivosConcluidosPorUsuario",
       [&] { l.ArquivosConcluidosPorUsuario = static_cast<std::uint64_t>(v); }},
      {"ArquivosConcluidos", [&] { l.ArquivosConcluidos = static_cast<std::uint64_t>(v); }},
      {"BytesConcluidosPorUsuario", [&] { l.BytesConcluidosPorUsuario = static_cast<std::uint64_t>(v); }},
      {"BytesConcluidos", [&] { l.BytesConcluidos = static_cast<std::uint64_t>(v); }},
      {"AvisosPorLista", [&] { l.AvisosPorLista = static_cast<std::size_t>(v); }},
      {"BytesAvisos", [&] { l.BytesAvisos = static_cast<std::uint64_t>(v); }},
      {"SessaoOcioso", [&] { l.SessaoOcioso = static_cast<int>(v); }},
      {"SessaoMaximo", [&] { l.SessaoMaximo = static_cast<int>(v); }},
  };
  const auto it = campos.find(nome);
  if (it == campos.end()) throw pl::Exception("Limite desconhecido: \"" + nome + "\".");
  it->second();
}

// Entries apply from left to right, so a repeated name keeps its last value. Empty entries are
// skipped, which makes an empty list or a trailing comma harmless.
void DefinirLimites(TLimites& l, const std::string& lista) {
  std::size_t i = 0;
  while (i <= lista.size()) {
    // When no comma is left, find returns npos and min turns it into the list's size. For
    // "Corpo=5,Senha=8" (15 characters), fim is 7, then 15; i goes 0, 8, 16 and the loop ends.
    const std::size_t fim = std::min(lista.find(',', i), lista.size());
    if (fim > i) DefinirLimite(l, lista.substr(i, fim - i));
    i = fim + 1;
  }
}

}  // namespace web
