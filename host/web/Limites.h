#pragma once
// The limits of `folha web` in one place, read by the server (Servidor.cpp)
// and the API: sizes, deadlines, caps. The environment variable
// FOLHA_WEB_LIMITES="NOME=VALOR,..." of `folha web` changes them (the tests
// use small deadlines).
#include <cstddef>
#include <cstdint>
#include <string>

namespace web {

struct TLimites {
  // HTTP: the request's header and body (at least the files sent with a run
  // in base64, BytesEnviados below), connections at once.
  std::uint32_t Cabecalho = 16 * 1024;
  std::uint64_t Corpo = 12 * 1024 * 1024;
  // A chunked body's size line with its extensions, and its trailer (bytes).
  std::size_t LinhaBloco = 256;
  // Bytes of the bodies of one account (all its sessions), and of all, read
  // or being answered at once, counted as they arrive (a body announced and
  // never sent holds nothing); beyond, 429 and 503. Of all, the last
  // CorposReserva are kept for small bodies (up to CorpoPequeno: a
  // selection, an answer, a run's items) of an account that holds no more
  // than two of them: a big body never takes them.
  std::uint64_t CorposPorUsuario = 24 * 1024 * 1024;
  std::uint64_t Corpos = 64 * 1024 * 1024;
  std::uint64_t CorposReserva = 8 * 1024 * 1024;
  std::uint64_t CorpoPequeno = 1024 * 1024;
  std::size_t Conexoes = 128;
  std::size_t ConexoesPorEndereco = 32;
  // Deadlines (seconds): no read waits longer than SegundosOcioso (a
  // connection with no request is closed then); a whole request, headers and
  // body, must arrive within SegundosPedido; while answering, the peer must
  // take BytesEscrita bytes (or the rest of the answer) every
  // SegundosEscrita seconds.
  int SegundosOcioso = 30;
  int SegundosPedido = 60;
  int SegundosEscrita = 10;
  std::uint64_t BytesEscrita = 16 * 1024;
  // Logins: failures of a user (from one address; codes with no account
  // count together) or of an address before the next ones wait, and the
  // longest wait (seconds); failures of a user from every address before
  // the addresses it did not log in from wait too; counters of failures
  // of other machines' addresses kept (the oldest forgotten beyond; an
  // account's own are kept); passwords checked at once (more are refused
  // at once, 503), as many again for codes with no account.
  int FalhasLivres = 3;
  int EsperaMaxima = 60;
  int TetoFalhasUsuario = 10;
  std::size_t ContadoresFalhas = 4096;
  std::size_t ConferenciasSenha = 4;
  // Request bodies: nesting of arrays and objects, members of one, characters
  // of one value (an item, a selection, a button), of a password; bytes of a
  // login's body.
  int ProfundidadeJson = 8;
  std::size_t MembrosJson = 1000;  // of one object or list
  std::size_t TextoValor = 16 * 1024;
  std::size_t Senha = 1024;
  std::size_t CorpoEntrada = 8 * 1024;
  // Bytes a JSON body may take once read, beyond its own size.
  std::uint64_t MemoriaJson = 4 * 1024 * 1024;
  // Files sent with a run (an import's input): how many, bytes in all.
  std::size_t ArquivosEnviados = 16;
  std::uint64_t BytesEnviados = 6 * 1024 * 1024;
  // Runs alive at once, of one user and in all; look-up children (menu,
  // screens' items, look-ups, consultations) at once, of one user and in
  // all. Beyond, 429 with the reason.
  std::size_t ExecucoesPorUsuario = 4;
  std::size_t Execucoes = 16;
  std::size_t FilhosPorUsuario = 4;
  std::size_t Filhos = 16;
  // Bytes of a stored consultation's output read whole before it is
  // answered (a refusal answered as such); beyond, the answer is written as
  // the rest of the rows come, never held whole.
  std::uint64_t BytesConsultaInteira = 256 * 1024;
  // A question left unanswered this long cancels its run (as Ctrl+C); a
  // finished run and its folder are removed this long after its end (also
  // the folders an earlier server left), seconds. `folha web --retencao`.
  int SegundosPergunta = 15 * 60;
  int SegundosRetencao = 3 * 24 * 60 * 60;
  // Runs that ended without concluding (refused, failed, cancelled) kept
  // with their folders, of one user and in all, by count and bytes: the
  // oldest go first beyond.
  std::size_t GuardadasPorUsuario = 50;
  std::size_t Guardadas = 500;
  std::uint64_t BytesGuardadosPorUsuario = 256 * 1024 * 1024;
  std::uint64_t BytesGuardados = 2048ULL * 1024 * 1024;
  // Concluded runs kept with their folders, of one user and in all, by
  // count, files and bytes: beyond, the oldest concluded go first (the
  // newest of each user stays).
  std::size_t ConcluidasPorUsuario = 200;
  std::size_t Concluidas = 2000;
  std::uint64_t ArquivosConcluidosPorUsuario = 20000;
  std::uint64_t ArquivosConcluidos = 200000;
  std::uint64_t BytesConcluidosPorUsuario = 1024ULL * 1024 * 1024;
  std::uint64_t BytesConcluidos = 8192ULL * 1024 * 1024;
  // A run's result as the server keeps it: of each list of notices, the
  // first AvisosPorLista, as many more of error and warning, and a tenth of
  // it of the last; BytesAvisos of the notices' texts, and again of the
  // messages' (the others told by one notice in their place).
  std::size_t AvisosPorLista = 200;
  std::uint64_t BytesAvisos = 1024 * 1024;
  // Idle time after which a session ends, and its longest life (seconds).
  int SessaoOcioso = 30 * 60;
  int SessaoMaximo = 12 * 60 * 60;
};

// Sets the limit `nome` (a member's name above) to `valor`; raises with a
// clear message for an unknown name or a value that is not a positive
// integer.
void DefinirLimite(TLimites& l, const std::string& atribuicao);
// Each "NOME=VALOR" of a list separated by commas.
void DefinirLimites(TLimites& l, const std::string& lista);

}  // namespace web
