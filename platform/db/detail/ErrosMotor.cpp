#include "platform/db/detail/ErrosMotor.h"

#include <ibase.h>

#include "platform/core/StrUtils.h"

namespace pl::detail {

namespace {

bool Tem(const std::string& texto, const char* parte) { return texto.find(parte) != std::string::npos; }

}  // namespace

std::string FraseErroMotor(const std::string& msg, long codigoFb, const std::string& sqlState,
                           TnDBErros& tipo) {
  // Firebird: "deadlock / update conflicts with concurrent update", "lock
  // conflict on no wait transaction", "cannot update erased record";
  // PostgreSQL: serialization failure, deadlock, lock not available.
  if (codigoFb == isc_deadlock || codigoFb == isc_update_conflict || codigoFb == isc_lock_conflict ||
      codigoFb == isc_concurrent_transaction || sqlState == "40001" || sqlState == "40P01" ||
      sqlState == "55P03" || Tem(msg, "update conflicts with concurrent update") ||
      Tem(msg, "cannot update erased record") || Tem(msg, "cannot delete erased record")) {
    tipo = neConflitoConcorrente;
    return "Outro usuário está alterando os mesmos registros neste momento, e o banco de dados recusou esta "
           "alteração para não misturar as duas: execute a operação de novo quando a outra terminar.";
  }
  if (codigoFb == isc_malformed_string || codigoFb == isc_transliteration_failed || sqlState == "22021" ||
      sqlState == "22P05" || Tem(msg, "Malformed string") || Tem(msg, "Cannot transliterate character") ||
      Tem(msg, "invalid byte sequence for encoding")) {
    tipo = neCodificacao;
    return "Um texto enviado ao banco de dados não está na codificação que declara (por exemplo, um arquivo "
           "que se "
           "diz UTF-8 com um caractere Latin-1): converta o arquivo para a codificação declarada, ou corrija "
           "a "
           "declaração, e execute de novo.";
  }
  if (codigoFb == isc_network_error || codigoFb == isc_lost_db_connection || codigoFb == isc_conn_lost ||
      codigoFb == isc_att_shutdown || sqlState.rfind("08", 0) == 0 || Tem(msg, "Connection refused") ||
      Tem(msg, "could not connect to server") || Tem(msg, "server closed the connection unexpectedly") ||
      Tem(msg, "no connection to the server") || Tem(msg, "could not translate host name") ||
      Tem(msg, "Connection timed out") || Tem(msg, "timeout expired") || Tem(msg, "No route to host") ||
      Tem(msg, "Unable to complete network request")) {
    tipo = neServidorSemResposta;
    return "O servidor do banco de dados não responde: confira se ele está ligado e aceitando conexões, o "
           "endereço e a porta do banco (--db ou folha.ini) e a rede, e execute de novo.";
  }
  return {};
}

}  // namespace pl::detail

namespace pl {

namespace {

constexpr const char* kComando = ".\nComando: ";

}  // namespace

bool TemComandoSQL(const std::string& mensagem) { return mensagem.find(kComando) != std::string::npos; }

std::string FraseErroBanco(const std::string& frase, const std::string& mensagem) {
  std::string motor = mensagem;
  // The statement always ends the db layer's text.
  if (const auto p = motor.find(kComando); p != std::string::npos) motor.erase(p);
  // The callers' words ("Inserção dados eventos: ") head lines of their own.
  std::string passos;
  for (auto fim = motor.find('\n'); fim != std::string::npos; fim = motor.find('\n')) {
    const std::string linha = Trim(motor.substr(0, fim));
    if (linha.empty() || linha.back() != ':') break;
    passos += (passos.empty() ? "" : ": ") + Trim(linha.substr(0, linha.size() - 1));
    motor.erase(0, fim + 1);
  }
  motor = Trim(motor);
  if (motor.find("\nDetalhe do motor: ") == std::string::npos) motor = "Detalhe do motor: " + motor;
  return frase + (passos.empty() ? "" : " (" + passos + ")") + ".\n" + motor;
}

}  // namespace pl
