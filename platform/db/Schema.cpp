#include "platform/db/Schema.h"

#include <ibase.h>
#include <libpq-fe.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <set>

#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/Processo.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ArquivosEmbutidos.h"
#include "platform/db/Conexao.h"
#include "platform/db/PastasFirebird.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/detail/ArquivoFirebird.h"
#include "platform/db/detail/ConexaoImpl.h"
#include "platform/db/detail/EsperaTrava.h"
#include "platform/db/detail/Sessao.h"

namespace pl {
namespace {

namespace fs = std::filesystem;

bool EhCharIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Swaps the portable type tokens for the database's own, outside literals.
std::string ParaDialeto(const std::string& ddl, TTipoCon tipoCon) {
  const bool pg = tipoCon == TTipoCon::PostgreSQL;
  std::string out;
  out.reserve(ddl.size());
  size_t i = 0;
  while (i < ddl.size()) {
    char c = ddl[i];
    if (c == '\'') {
      size_t j = ddl.find('\'', i + 1);
      j = (j == std::string::npos) ? ddl.size() : j + 1;
      out.append(ddl, i, j - i);
      i = j;
      continue;
    }
    if (EhCharIdent(c)) {
      size_t j = i;
      while (j < ddl.size() && EhCharIdent(ddl[j])) ++j;
      std::string palavra = ddl.substr(i, j - i);
      if (palavra == "BLOB_TEXT")
        out += pg ? "TEXT" : "BLOB SUB_TYPE TEXT";
      else if (palavra == "BLOB_BIN")
        out += pg ? "BYTEA" : "BLOB SUB_TYPE BINARY";
      else
        out += palavra;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

bool CriaObjetoBase(const std::string& cmd) {
  std::string p1, p2;
  size_t i = 0;
  auto palavra = [&](std::string& w) {
    while (i < cmd.size() && std::isspace(static_cast<unsigned char>(cmd[i]))) ++i;
    size_t j = i;
    while (j < cmd.size() && EhCharIdent(cmd[j])) ++j;
    w = cmd.substr(i, j - i);
    for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    i = j;
  };
  palavra(p1);
  palavra(p2);
  return (p1 == "CREATE" || p1 == "RECREATE") && (p2 == "TABLE" || p2 == "SEQUENCE" || p2 == "GENERATOR");
}

// One row per schema the database was made with or carried to: the hash of
// the schema files and the version number (null in the rows written before
// versions were numbered: their hash tells the version, kVersoesSemNumero).
const char* const kTabelaVersao =
    "CREATE TABLE SCHEMAVERSAO (HASH VARCHAR(64) NOT NULL, DATACRIACAO TIMESTAMP, VERSAO INTEGER, "
    "CONSTRAINT PK_SCHEMAVERSAO PRIMARY KEY (HASH))";

// The steps that carry a database from each version of the schema to the
// next: kPassos[i] takes version i + 1 to i + 2, so the build's version is
// the number of steps plus one. A change to db/schema adds its step at the
// end (docs/desenvolvimento/como-adicionar.md). Statements in the schema
// files' portable form; "fb:" or "pg:" before one runs it on that database
// only. All the steps of an update run in one transaction: on Firebird a
// column or table a step makes cannot be written by the same update (give
// it a DEFAULT instead).
struct TPassoSchema {
  const char* descricao;
  std::vector<const char*> comandos;
};
const TPassoSchema kPassos[] = {
    {"USUARIO.CONTAUSUARIO (a conta de cada usuário da interface web)",
     {"ALTER TABLE USUARIO ADD CONTAUSUARIO VARCHAR(32)"}},
    {"REMESSASALARIOFAV (os favorecidos de cada arquivo bancário gravado)",
     {"CREATE TABLE REMESSASALARIOFAV (CODIGOEMPRESA INTEGER NOT NULL, CODIGOESTAB INTEGER NOT NULL, "
      "CODIGOBANCO INTEGER NOT NULL, NUMEROAGENCIA INTEGER NOT NULL, NUMEROCONTA VARCHAR(20) NOT NULL, "
      "NUMEROSEQARQ INTEGER NOT NULL, SEQ INTEGER NOT NULL, EMPRESAFAV INTEGER NOT NULL, "
      "CODIGOPERCALCULO INTEGER NOT NULL, TIPO VARCHAR(1) NOT NULL, CODIGO INTEGER NOT NULL, "
      "CODIGOBENEF INTEGER NOT NULL, VALOR NUMERIC(16,2), LIQUIDO NUMERIC(16,2), "
      "CONSTRAINT PK_REMESSASALARIOFAV PRIMARY KEY (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, "
      "NUMEROCONTA, NUMEROSEQARQ, SEQ))"}},
    {"REMESSASALARIO.PUBLICADO (se o arquivo de cada número seqüencial chegou à pasta)",
     {"ALTER TABLE REMESSASALARIO ADD PUBLICADO CHAR(1)"}},
    {"UK_FERIASEVDCTO com o período (a parte de cada mês das férias que atravessam o fim de um mês) e "
     "RESCISAO.DATARESCCALCULO (a data de desligamento com que a rescisão foi calculada)",
     {"DROP INDEX UK_FERIASEVDCTO",
      "CREATE UNIQUE INDEX UK_FERIASEVDCTO ON FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, "
      "CODIGOPERCALCULO, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, SEQ)",
      "ALTER TABLE RESCISAO ADD DATARESCCALCULO DATE"}},
    {"REMESSASALARIOFAV.TIPOPAGTO, DATAFONTE, DATAFONTE2 e SEQFONTE (o que cada arquivo bancário pagou a "
     "cada "
     "favorecido: a folha de um período, um recibo de férias, uma rescisão)",
     {"ALTER TABLE REMESSASALARIOFAV ADD TIPOPAGTO SMALLINT",
      "ALTER TABLE REMESSASALARIOFAV ADD DATAFONTE DATE", "ALTER TABLE REMESSASALARIOFAV ADD DATAFONTE2 DATE",
      "ALTER TABLE REMESSASALARIOFAV ADD SEQFONTE INTEGER"}},
    {"RESULTADOLEITURA (o que cada resultado gravado leu ao ser calculado, para dizer quais ficaram "
     "desatualizados)",
     {"CREATE TABLE RESULTADOLEITURA (CODIGOEMPRESA INTEGER NOT NULL, CODIGOFUNCCONTR INTEGER NOT NULL, "
      "TIPORESULTADO SMALLINT NOT NULL, CODIGOPERCALCULO INTEGER NOT NULL, DATAINICIAL DATE, "
      "DATAINICIALFERIAS DATE, SEQRESULTADO SMALLINT NOT NULL, SEQ INTEGER NOT NULL, "
      "TIPOLEITURA SMALLINT NOT NULL, EMPRESALIDA INTEGER, CONTRATOLIDO INTEGER, PERIODOLIDO INTEGER, "
      "DATALIDA DATE, DATALIDA2 DATE, SEQLIDA SMALLINT, VERSAOLIDA VARCHAR(40), VERSAOENTRADAS VARCHAR(160), "
      "DATAHORALCTO TIMESTAMP)",
      "CREATE INDEX IX_RESULTADOLEITURA ON RESULTADOLEITURA (CODIGOEMPRESA, CODIGOFUNCCONTR, TIPORESULTADO)"}},
    {"RESULTADOLEITURA.VERSAOENTRADAS com 400 caracteres (as tabelas oficiais, o RAT e o FAP que cada "
     "resultado leu)",
     {"ALTER TABLE RESULTADOLEITURA ALTER COLUMN VERSAOENTRADAS TYPE VARCHAR(400)"}},
    {"DATAHORALCTO de FERIASEVENTO e RESCISAOEVENTO com a hora da gravação quando quem grava não a informa "
     "(o recibo ou a rescisão sem o registro do que leu gravados depois da atualização)",
     {"ALTER TABLE FERIASEVENTO ALTER COLUMN DATAHORALCTO SET DEFAULT CURRENT_TIMESTAMP",
      "ALTER TABLE RESCISAOEVENTO ALTER COLUMN DATAHORALCTO SET DEFAULT CURRENT_TIMESTAMP"}},
    {"LEITURACOMANDO (o texto de cada consulta do cálculo que um resultado gravou com o que ela achou)",
     {"CREATE TABLE LEITURACOMANDO (HASHCOMANDO VARCHAR(16) NOT NULL, TEXTO BLOB_TEXT, "
      "CONSTRAINT PK_LEITURACOMANDO PRIMARY KEY (HASHCOMANDO))"}},
    {"DATAHORALCTO de CALCULOEVENTO com a hora da gravação quando quem grava não a informa (os resultados "
     "de um período sem o registro do que leram gravados depois da atualização, como os de uma importação)",
     {"ALTER TABLE CALCULOEVENTO ALTER COLUMN DATAHORALCTO SET DEFAULT CURRENT_TIMESTAMP"}},
};

// The hashes SCHEMAVERSAO held before it had version numbers: the schema of
// the first release (version 1), and version 2 as builds made it before the
// numbers existed.
struct TVersaoSemNumero {
  const char* hash;
  int versao;
};
constexpr TVersaoSemNumero kVersoesSemNumero[] = {
    {"691d609afa0361f5b6766a1edaa96c25ee9e2c0a74c5ae3f3d44561692a478b9", 1},
    {"03eed0e823aa03218ddeeee02e70fdaaf1502428b12e33c1ba10b246418c3ad7", 2},
};

bool FaltaColuna(const EDatabaseError& e) {
  return std::string_view(e.what()).find("Column unknown") != std::string_view::npos || e.SQLState() == "42703";
}

bool FaltaTabela(const EDatabaseError& e) {
  return std::string_view(e.what()).find("Table unknown") != std::string_view::npos || e.SQLState() == "42P01";
}

struct TVersaoLida {
  int versao = 0;  // 0: a schema no version of this program's knows
  bool comColuna = true;  // SCHEMAVERSAO has its VERSAO column
};

TVersaoLida LerVersao(TnDMConexao& con) {
  auto& d = con.impl();
  const std::string desc = con.Config().Descricao();
  auto ler = [&](const char* sql) {
    return d.Rodar(ProcessarSQL(sql, con.PegarTipoCon(), false), {}, true);
  };
  TVersaoLida v;
  detail::TResultado r;
  try {
    try {
      r = ler("SELECT HASH, VERSAO FROM SCHEMAVERSAO");
    } catch (const EDatabaseError& e) {
      if (!FaltaColuna(e)) throw;
      v.comColuna = false;
      r = ler("SELECT HASH FROM SCHEMAVERSAO");
    }
  } catch (const EDatabaseError& e) {
    // Only a missing table says the database is another's; any other
    // failure (a damaged file) is told as it is.
    if (!FaltaTabela(e))
      throw EDatabaseError("Não foi possível ler a versão das tabelas do banco de dados " + desc + ": " + e.what(),
                           e.Tipo(), e.Codigo(), e.SQLState());
    throw EDatabaseError("O banco de dados " + desc +
                         " não foi criado por este sistema (sem a tabela SCHEMAVERSAO); crie-o com \"folha db create\"");
  }
  // Every database this program makes records its version with its tables:
  // no row is a copy restored in part (the tables without their rows).
  if (r.linhas.empty())
    throw EDatabaseError(
        "O banco de dados " + desc +
        " está incompleto: a tabela SCHEMAVERSAO, que guarda a versão do esquema das tabelas, "
        "está vazia, como a deixa a volta de uma cópia de segurança que parou antes dos dados. "
        "Restaure a cópia de novo num banco novo e confira-a antes de usá-la; nada foi alterado");
  for (const auto& linha : r.linhas) {
    int n = 0;
    if (linha.size() > 1 && !linha[1].IsNull())
      n = static_cast<int>(VarToInt64Def(linha[1], 0));
    else
      for (const auto& k : kVersoesSemNumero)
        if (VarToStr(linha.at(0)) == k.hash) n = k.versao;
    v.versao = std::max(v.versao, n);
  }
  return v;
}

std::string TextoVersao(int v) { return "versão " + std::to_string(v); }

// "folha web": the program's name and its first word, when process `pid`
// runs on this machine; empty when it cannot be read.
std::string NomeDoProcesso(int pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  std::string programa, palavra;
  if (!std::getline(f, programa, '\0') || programa.empty()) return {};
  std::string r = fs::path(programa).filename().string();
  if (std::getline(f, palavra, '\0') && !palavra.empty() &&
      std::all_of(palavra.begin(), palavra.end(),
                  [](unsigned char c) { return std::islower(c) || c == '-'; }) &&
      palavra[0] != '-')
    r += " " + palavra;
  return r;
}

// The processes of this machine, other than this one and those of
// `conhecidos`, that have the local file `arquivo` open ("\"isql-fb\"
// (processo 812)"): the embedded engine does not tell who its other
// attachments are, the system does.
std::string ProcessosComOArquivo(const std::string& arquivo, const std::vector<int>& conhecidos) {
  std::error_code ec;
  const fs::path alvo = fs::canonical(arquivo, ec);
  if (ec) return {};
  std::string r;
  for (const auto& e : fs::directory_iterator("/proc", ec)) {
    const std::string nome = e.path().filename().string();
    if (nome.empty() ||
        !std::all_of(nome.begin(), nome.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    const int pid = static_cast<int>(StrToIntDef(nome, 0));
    if (pid == ProcessoAtual() || std::find(conhecidos.begin(), conhecidos.end(), pid) != conhecidos.end())
      continue;
    std::error_code ef;
    for (const auto& fd : fs::directory_iterator(e.path() / "fd", ef)) {
      std::error_code el;
      if (fs::read_symlink(fd.path(), el) != alvo) continue;
      const std::string programa = NomeDoProcesso(pid);
      r += (r.empty() ? "" : ", ") +
           (programa.empty() ? std::string("um programa") : "\"" + programa + "\"") + " (processo " + nome +
           ")";
      break;
    }
  }
  return r;
}

// The other programs attached to the database, in the clerk's words ("" when
// none): this system's programs by machine and process (and name, on this
// machine), any other by what the engine knows of it. `naTransacao`: read in
// the session's open transaction (a fresh look at the engine's lists).
std::string OutrosProgramas(TnDMConexao& con, bool naTransacao) {
  auto& s = *con.impl().sessao;
  const bool pg = con.PegarTipoCon() == TTipoCon::PostgreSQL;
  const std::string eu = detail::IdentidadeDoPrograma();
  if (pg && naTransacao)
    s.Executar(ProcessarSQL("SELECT PG_STAT_CLEAR_SNAPSHOT()", TTipoCon::PostgreSQL, false), {}, true);
  const char* sql =
      pg ? "SELECT APPLICATION_NAME, USENAME, HOST(CLIENT_ADDR), BACKEND_START FROM PG_STAT_ACTIVITY "
           "WHERE DATNAME = CURRENT_DATABASE() AND PID <> PG_BACKEND_PID() "
           "AND BACKEND_TYPE = 'client backend' ORDER BY BACKEND_START"
         : "SELECT CAST(C.MON$VARIABLE_VALUE AS VARCHAR(200)), A.MON$USER, A.MON$REMOTE_ADDRESS, "
           "A.MON$TIMESTAMP, A.MON$REMOTE_PROCESS, A.MON$REMOTE_PID FROM MON$ATTACHMENTS A "
           "LEFT JOIN MON$CONTEXT_VARIABLES C ON C.MON$ATTACHMENT_ID = A.MON$ATTACHMENT_ID "
           "AND C.MON$VARIABLE_NAME = 'FOLHA_PROCESSO' WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
           "AND COALESCE(A.MON$SYSTEM_FLAG, 0) = 0 ORDER BY A.MON$TIMESTAMP";
  const TSqlProcessado consulta = ProcessarSQL(sql, con.PegarTipoCon(), false);
  detail::TResultado r;
  if (naTransacao) {
    r = s.Executar(consulta, {}, true);
  } else {
    s.Iniciar(true);
    try {
      r = s.Executar(consulta, {}, true);
    } catch (...) {
      s.Desfazer();
      throw;
    }
    s.Confirmar();
  }
  auto texto = [](const Variant& v) { return v.IsNull() ? std::string() : Trim(VarToStr(v)); };
  std::string lista;
  std::vector<int> daFolha;  // this machine's processes the list names
  bool semNome = false;
  for (const auto& l : r.linhas) {
    std::string nome = texto(l.at(0));
    if (pg && nome.rfind("folha ", 0) == 0 && nome.find('@') != std::string::npos) nome.erase(0, 6);
    if (nome == eu) continue;  // another connection of this very program
    std::string quem;
    const std::size_t arroba = nome.find('@');
    const int processo =
        arroba == std::string::npos ? 0 : static_cast<int>(StrToIntDef(nome.substr(0, arroba), 0));
    if (processo > 0) {
      const std::string maquina = nome.substr(arroba + 1);
      if (maquina == NomeMaquina()) daFolha.push_back(processo);
      const std::string programa = maquina == NomeMaquina() ? NomeDoProcesso(processo) : std::string();
      quem = (programa.empty() ? std::string("um programa da folha") : "o programa \"" + programa + "\"") +
             " (máquina " + maquina + ", processo " + std::to_string(processo);
    } else {
      semNome = semNome || (!pg && texto(l.at(4)).empty());
      if (!pg && !texto(l.at(4)).empty()) nome = fs::path(texto(l.at(4))).filename().string();
      quem = (nome.empty() ? std::string("um programa que não diz qual é") : "o programa \"" + nome + "\"") +
             " (usuário " + texto(l.at(1));
      if (!pg && !texto(l.at(5)).empty()) quem += ", processo " + texto(l.at(5));
      if (!texto(l.at(2)).empty()) quem += ", endereço " + texto(l.at(2));
    }
    if (!l.at(3).IsNull())
      quem += ", conectado desde " + FormatDateTime("dd/mm/yyyy hh:nn:ss", l.at(3).AsDateTime());
    lista += (lista.empty() ? "" : "; ") + quem + ")";
  }
  if (semNome && EhArquivoFirebirdLocal(con.Config().Banco))
    if (const std::string abertos = ProcessosComOArquivo(con.Config().Banco, daFolha); !abertos.empty())
      lista += "; neste computador, o arquivo do banco está aberto por " + abertos;
  return lista;
}

class EBancoEmUso : public Exception {
 public:
  using Exception::Exception;
};

// Refuses the update while another program has the database open: the
// tables would change under it.
void RecusarEmUso(TnDMConexao& con, bool naTransacao) {
  const std::string outros = OutrosProgramas(con, naTransacao);
  if (outros.empty()) return;
  throw EBancoEmUso(
      "O banco de dados " + con.Config().Descricao() +
      " está em uso por outro programa, e a atualização mudaria as tabelas debaixo dele: " + outros +
      ". Pare os programas que usam o banco (folha web, cálculos, cópias de segurança) e atualize de "
      "novo; nada foi alterado.");
}

[[noreturn]] void RecusarDesconhecida(const std::string& desc) {
  throw EDatabaseError("O banco de dados " + desc +
                       " foi criado com outra versão do esquema das tabelas, que este programa não sabe atualizar "
                       "(uma compilação de desenvolvimento); crie um banco novo com \"folha db create\"");
}

[[noreturn]] void RecusarMaisNova(const std::string& desc, int versao) {
  throw EDatabaseError("O banco de dados " + desc + " está na " + TextoVersao(versao) +
                       " do esquema das tabelas, mais nova que a deste programa (" + TextoVersao(VersaoDoSchema()) +
                       "): use o programa que o atualizou, ou um mais novo; nada foi alterado");
}

// libpq text of a PostgreSQL configuration: its database name, and the same
// text pointed at the maintenance database.
std::string NomeBancoPG(const std::string& conninfo) {
  std::string db;
  for (const auto& [k, v] : OpcoesTextoPG(conninfo))
    if (k == "dbname") db = v;
  if (db.empty()) throw Exception("Informe o nome do banco (dbname=...) na conexão PostgreSQL");
  return db;
}

std::string IdentificadorPG(const std::string& nome) {
  std::string r = "\"";
  for (char c : nome) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// The same libpq settings naming another database.
std::string TextoComBanco(const std::string& conninfo, const std::string& nome) {
  const auto opcoes = OpcoesTextoPG(conninfo);
  auto citar = [](const std::string& v) {
    std::string r = "'";
    for (char c : v) {
      if (c == '\'' || c == '\\') r += '\\';
      r += c;
    }
    return r + "'";
  };
  std::string t;
  for (const auto& [k, v] : opcoes)
    if (k != "dbname") t += k + "=" + citar(v) + " ";
  return t + "dbname=" + citar(nome);
}

TConfigConexao Manutencao(const TConfigConexao& cfg) {
  TConfigConexao m = cfg;
  m.Banco = TextoComBanco(cfg.Banco, "postgres");
  return m;
}

bool ExisteBancoPG(detail::TSessao& s, const std::string& nome) {
  TSqlProcessado p = ProcessarSQL("SELECT 1 AS X FROM pg_database WHERE datname = :NOME", TTipoCon::PostgreSQL, false);
  s.Iniciar(true);
  detail::TResultado r;
  try {
    r = s.Executar(p, {Variant(nome)}, true);
  } catch (...) {
    s.Desfazer();
    throw;
  }
  s.Confirmar();
  return !r.linhas.empty();
}

std::string MensagemIsc(const ISC_STATUS* st) {
  char buf[512];
  std::string msg;
  const ISC_STATUS* p = st;
  while (fb_interpret(buf, sizeof buf, &p)) msg += std::string(msg.empty() ? "" : "; ") + buf;
  return msg;
}

void CriarArquivoFirebird(const TConfigConexao& cfg, const std::string& descricao) {
  auto citar = [](const std::string& s) {
    std::string r = "'";
    for (char c : s) {
      if (c == '\'') r += '\'';
      r += c;
    }
    return r + "'";
  };
  std::string sql = "CREATE DATABASE " + citar(cfg.Banco);
  if (!cfg.Usuario.empty()) sql += " USER " + citar(cfg.Usuario);
  if (!cfg.Senha.empty()) sql += " PASSWORD " + citar(cfg.Senha);
  sql += " PAGE_SIZE 16384 DEFAULT CHARACTER SET UTF8";
  detail::PrepararNomesDeArquivoFirebird();
  ISC_STATUS_ARRAY st;
  isc_db_handle db = 0;
  isc_tr_handle tr = 0;
  if (isc_dsql_execute_immediate(st, &db, &tr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr)) {
    std::string msg = MensagemIsc(st);
    if (const std::string frase =
            detail::ArquivoFirebirdEmPortugues(msg, cfg.Banco, detail::FatosArquivoFirebird(cfg.Banco));
        !frase.empty())
      msg = frase + "\nDetalhe do motor: " + msg;
    throw EDatabaseError("Não foi possível criar o banco de dados " + descricao + ": " + msg +
                         detail::DiagnosticoTravasFirebird());
  }
  isc_detach_database(st, &db);
}

using TCarregar = std::function<void(TnDMConexao&)>;

void CarregarEm(const TConfigConexao& cfg, const TCarregar& carregar) {
  TnDMConexao con(cfg, false);
  if (carregar)
    carregar(con);
  else
    CarregarSchema(con);
}

// Forced writes (a disk flush at every commit) of a Firebird file: off while
// a new database is filled under its temporary name, on before it is put in
// place.
void GravacaoForcada(const TConfigConexao& cfg, bool ligada, const std::string& descricao) {
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  auto opcao = [&](char codigo, const std::string& valor) {
    dpb += codigo;
    dpb += static_cast<char>(valor.size());
    dpb += valor;
  };
  if (!cfg.Usuario.empty()) opcao(isc_dpb_user_name, cfg.Usuario);
  if (!cfg.Senha.empty()) opcao(isc_dpb_password, cfg.Senha);
  opcao(isc_dpb_force_write, std::string(1, ligada ? 1 : 0));
  detail::PrepararNomesDeArquivoFirebird();
  ISC_STATUS_ARRAY st;
  isc_db_handle db = 0;
  if (isc_attach_database(st, 0, cfg.Banco.c_str(), &db, static_cast<short>(dpb.size()), dpb.data()))
    throw EDatabaseError("Não foi possível abrir o banco de dados " + descricao + ": " + MensagemIsc(st) +
                         detail::DiagnosticoTravasFirebird());
  isc_detach_database(st, &db);
}

// Writes a file's data to the disk.
void Sincronizar(const fs::path& p, bool pasta) {
  int fd = ::open(p.c_str(), (pasta ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw Exception("Não foi possível abrir " + p.string() + ": " + std::strerror(errno));
  int r = ::fsync(fd);
  const int erro = errno;
  ::close(fd);
  if (r != 0 && !pasta) throw Exception("Não foi possível gravar " + p.string() + " no disco: " + std::strerror(erro));
}

// Name of the file a process builds a Firebird database in, beside the final
// one: FILE.criando-HOST-PID, so that a folder shared by several machines
// tells whose process it was.
const char* const kSufixoConstrucao = ".criando-";

std::string EstaMaquina() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return "local";
  std::string r;
  for (const char* c = buf; *c; ++c)
    r += (std::isalnum(static_cast<unsigned char>(*c)) || *c == '.' || *c == '_') ? *c : '_';
  return r;
}

fs::path ArquivoEmConstrucao(const fs::path& final, pid_t pid) {
  fs::path p = final;
  p += kSufixoConstrucao + EstaMaquina() + "-" + std::to_string(pid);
  return p;
}

// Removes what creations killed before they ended left in the folder of
// `final` (any database's, made on this machine by a process that no longer
// exists).
void RemoverRestos(const fs::path& final) {
  const fs::path pasta = final.has_parent_path() ? final.parent_path() : fs::path(".");
  const std::string marca = kSufixoConstrucao + EstaMaquina() + "-";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(pasta, ec)) {
    const std::string nome = e.path().filename().string();
    const auto pos = nome.rfind(marca);
    if (pos == std::string::npos || pos == 0) continue;
    const std::string num = nome.substr(pos + marca.size());
    if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos || num.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(num));
    std::error_code ec2;
    if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH && fs::is_regular_file(fs::symlink_status(e.path(), ec2)))
      fs::remove(e.path(), ec2);
  }
}

}  // namespace

void RemoverCriacoesAbandonadas(const std::string& banco) {
  static std::mutex m;
  static std::set<std::string> varridas;
  const fs::path final(banco);
  const std::string pasta = final.has_parent_path() ? final.parent_path().string() : std::string(".");
  {
    const std::lock_guard<std::mutex> l(m);
    if (!varridas.insert(pasta).second) return;
  }
  RemoverRestos(final);
}

namespace {

// Puts a finished file under its final name, never over an existing one.
void Publicar(const fs::path& tmp, const TConfigConexao& cfg) {
  const fs::path final(cfg.Banco);
  if (::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, final.c_str(), RENAME_NOREPLACE) != 0) {
    int erro = errno;
    if (erro == EINVAL || erro == ENOSYS || erro == ENOTSUP) {
      // A file system without that rename: a link fails as well when the name is taken.
      erro = ::link(tmp.c_str(), final.c_str()) == 0 ? 0 : errno;
      if (erro == 0) ::unlink(tmp.c_str());
    }
    if (erro == EEXIST)
      throw Exception("O arquivo de banco de dados " + cfg.Descricao() + " já existe; nada foi alterado");
    if (erro != 0)
      throw Exception("Não foi possível pôr o banco de dados em " + cfg.Descricao() + ": " + std::strerror(erro));
  }
  Sincronizar(final.has_parent_path() ? final.parent_path() : fs::path("."), true);
}

void CriarFirebirdLocal(const TConfigConexao& cfg, const std::string& modelo,
                        const std::function<void(const TConfigConexao&)>& preencher, const TCarregar& carregar) {
  const fs::path final(cfg.Banco);
  if (fs::exists(fs::symlink_status(final)))
    throw Exception("O arquivo de banco de dados " + cfg.Descricao() + " já existe; nada foi alterado");
  fs::path pasta = final.parent_path();
  if (!pasta.empty() && !fs::is_directory(pasta)) {
    // The folder itself, and where a relative one was looked for.
    std::error_code ec;
    const fs::path absoluta = fs::absolute(pasta, ec);
    throw Exception(
        "A pasta \"" + pasta.string() + "\" do banco de dados " + cfg.Descricao() + " não existe" +
        (pasta.is_relative() && !ec ? " (" + absoluta.lexically_normal().string() +
                                          ": um caminho relativo parte da pasta em que o comando roda)"
                                    : std::string()) +
        "; crie a pasta ou informe outro caminho");
  }
  ConferirTravasFirebird(cfg);
  RemoverRestos(final);
  TConfigConexao tmp = cfg;
  tmp.Banco = ArquivoEmConstrucao(final, ::getpid()).string();
  std::error_code ec;
  fs::remove(tmp.Banco, ec);
  try {
    if (!modelo.empty()) {
      fs::copy_file(modelo, tmp.Banco, ec);
      if (ec)
        throw Exception("Não foi possível copiar o modelo " + modelo + " para " + cfg.Descricao() + ": " + ec.message());
    } else {
      CriarArquivoFirebird(tmp, cfg.Descricao());
      GravacaoForcada(tmp, false, cfg.Descricao());
      CarregarEm(tmp, carregar);
    }
    if (preencher) {
      VerificarInterrupcao();
      preencher(tmp);
    }
    VerificarInterrupcao();
    if (modelo.empty()) GravacaoForcada(tmp, true, cfg.Descricao());
    Sincronizar(tmp.Banco, false);
    Publicar(tmp.Banco, cfg);
  } catch (...) {
    fs::remove(tmp.Banco, ec);
    throw;
  }
}

// A database name of at most 63 bytes for building `nome` under.
std::string NomeEmConstrucaoPG(const std::string& nome) {
  std::random_device rd;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(rd() & 0xffffff));
  const std::string sufixo = "_criando_" + std::to_string(::getpid()) + "_" + buf;
  std::string base = nome.substr(0, nome.size() + sufixo.size() > 63 ? 63 - sufixo.size() : nome.size());
  // Not in the middle of a UTF-8 character.
  while (base.size() < nome.size() && !base.empty() && (static_cast<unsigned char>(nome[base.size()]) & 0xC0) == 0x80)
    base.pop_back();
  return base + sufixo;
}

}  // namespace

std::vector<std::string> ComandosDoSchema(const std::vector<TArquivoSchema>& arquivos, TTipoCon tipoCon) {
  std::vector<std::string> base, resto;
  for (const TArquivoSchema& a : arquivos) {
    bool soPg = a.nome.rfind("pg/", 0) == 0;
    bool soFb = a.nome.rfind("fb/", 0) == 0;
    if ((soPg && tipoCon != TTipoCon::PostgreSQL) || (soFb && tipoCon != TTipoCon::FireBird)) continue;
    for (std::string& cmd : SepararComandos(a.texto)) {
      std::string d = ParaDialeto(cmd, tipoCon);
      (CriaObjetoBase(d) ? base : resto).push_back(std::move(d));
    }
  }
  base.insert(base.end(), resto.begin(), resto.end());
  return base;
}

std::vector<TArquivoSchema> ArquivosDoSchema() {
  TConjuntoEmbutido conj = ArquivosSchema();
  std::vector<TArquivoSchema> r;
  for (size_t i = 0; i < conj.quantidade; ++i)
    r.push_back({conj.arquivos[i].nome, std::string(conj.arquivos[i].texto, conj.arquivos[i].tamanho)});
  return r;
}

std::vector<std::string> ComandosDoSchema(TTipoCon tipoCon) { return ComandosDoSchema(ArquivosDoSchema(), tipoCon); }

std::string HashDoSchema() { return ArquivosSchema().hash; }

void CarregarComandos(TnDMConexao& con, const std::vector<std::string>& comandos) {
  auto& s = *con.impl().sessao;
  if (con.EmTransacao()) throw Exception("O esquema é criado fora de transações");
  // Firebird uses a table only after its creation is committed: one
  // transaction per statement there; one for all on PostgreSQL.
  bool umaSo = con.PegarTipoCon() == TTipoCon::PostgreSQL;
  if (umaSo) s.Iniciar(false);
  try {
    for (const std::string& c : comandos) {
      VerificarInterrupcao();
      if (!umaSo) s.Iniciar(false);
      s.ExecutarTexto(c);
      if (!umaSo) s.Confirmar();
    }
    if (umaSo) s.Confirmar();
  } catch (...) {
    s.Desfazer();
    throw;
  }
  con.LimparCacheSQL();
}

void CarregarSchema(TnDMConexao& con) {
  std::vector<std::string> comandos = ComandosDoSchema(con.PegarTipoCon());
  comandos.push_back(kTabelaVersao);
  CarregarComandos(con, comandos);
  auto& s = *con.impl().sessao;
  s.Iniciar(false);
  try {
    TSqlProcessado ins = ProcessarSQL(
        "INSERT INTO SCHEMAVERSAO (HASH, DATACRIACAO, VERSAO) VALUES (:HASH, CURRENT_TIMESTAMP, :VERSAO)",
        con.PegarTipoCon(), false);
    s.Executar(ins, {Variant(HashDoSchema()), Variant(VersaoDoSchema())}, false);
    s.Confirmar();
  } catch (...) {
    s.Desfazer();
    throw;
  }
  con.LimparCacheSQL();
}

int VersaoDoSchema() { return static_cast<int>(std::size(kPassos)) + 1; }

std::vector<std::string> PassosDoSchema() {
  std::vector<std::string> r;
  for (const auto& p : kPassos) r.push_back(p.descricao);
  return r;
}

int VersaoDoBanco(TnDMConexao& con) { return LerVersao(con).versao; }

void ConferirVersaoSchema(TnDMConexao& con) {
  const std::string desc = con.Config().Descricao();
  const int v = LerVersao(con).versao;
  if (v == VersaoDoSchema()) return;
  if (v == 0) RecusarDesconhecida(desc);
  if (v > VersaoDoSchema()) RecusarMaisNova(desc, v);
  throw EDatabaseError("O banco de dados " + desc + " está na " + TextoVersao(v) +
                       " do esquema das tabelas, e este programa usa a " + TextoVersao(VersaoDoSchema()) +
                       ": faça uma cópia de segurança do banco e atualize-o com \"folha db atualizar\"");
}

TAtualizacaoSchema AtualizarSchema(TnDMConexao& con) {
  auto& s = *con.impl().sessao;
  if (con.EmTransacao()) throw Exception("O esquema é atualizado fora de transações");
  const std::string desc = con.Config().Descricao();
  const TTipoCon tipo = con.PegarTipoCon();
  const TVersaoLida lida = LerVersao(con);
  const int alvo = VersaoDoSchema();
  TAtualizacaoSchema r{lida.versao, lida.versao, {}};
  if (lida.versao == 0) RecusarDesconhecida(desc);
  if (lida.versao > alvo) RecusarMaisNova(desc, lida.versao);
  if (lida.versao == alvo) return r;
  RecusarEmUso(con, false);
  const std::string coluna = "ALTER TABLE SCHEMAVERSAO ADD VERSAO INTEGER";
  // Firebird writes a column only after the transaction that adds it: the
  // version's own column comes first, alone (the database stays as it was
  // for every program, of any version); on PostgreSQL it goes with the rest.
  if (!lida.comColuna && tipo == TTipoCon::FireBird) {
    s.Iniciar(false);
    try {
      s.ExecutarTexto(coluna);
      s.Confirmar();
    } catch (...) {
      s.Desfazer();
      throw;
    }
  }
  std::string passo = "a coluna VERSAO de SCHEMAVERSAO";
  s.Iniciar(false);
  try {
    if (!lida.comColuna && tipo == TTipoCon::PostgreSQL) s.ExecutarTexto(coluna);
    for (int v = lida.versao; v < alvo; ++v) {
      const TPassoSchema& p = kPassos[v - 1];
      passo = TextoVersao(v + 1) + " (" + p.descricao + ")";
      for (std::string c : p.comandos) {
        VerificarInterrupcao();
        if (c.rfind("fb:", 0) == 0 || c.rfind("pg:", 0) == 0) {
          if ((c[0] == 'f') != (tipo == TTipoCon::FireBird)) continue;
          c.erase(0, 3);
        }
        s.ExecutarTexto(ParaDialeto(c, tipo));
      }
      r.passos.push_back(TextoVersao(v + 1) + ": " + p.descricao);
    }
    VerificarInterrupcao();
    passo = "o registro da " + TextoVersao(alvo) + " em SCHEMAVERSAO";
    TSqlProcessado apagar = ProcessarSQL("DELETE FROM SCHEMAVERSAO WHERE HASH = :HASH", tipo, false);
    s.Executar(apagar, {Variant(HashDoSchema())}, false);
    TSqlProcessado ins = ProcessarSQL(
        "INSERT INTO SCHEMAVERSAO (HASH, DATACRIACAO, VERSAO) VALUES (:HASH, CURRENT_TIMESTAMP, :VERSAO)", tipo, false);
    s.Executar(ins, {Variant(HashDoSchema()), Variant(alvo)}, false);
    VerificarInterrupcao();
    // One that opened the database meanwhile keeps it as it was.
    RecusarEmUso(con, true);
    passo = "a confirmação da transação";
    s.Confirmar();
  } catch (const EAbort&) {
    s.Desfazer();
    throw;
  } catch (const EBancoEmUso&) {
    s.Desfazer();
    throw;
  } catch (const std::exception& e) {
    s.Desfazer();
    throw EDatabaseError("A atualização do banco de dados " + desc + " falhou em " + passo + ": " + e.what() +
                         "; nada foi alterado (o banco continua na " + TextoVersao(lida.versao) + ")");
  }
  con.LimparCacheSQL();
  r.para = alvo;
  return r;
}

bool BancoDeDadosExiste(const TConfigConexao& cfg) {
  if (cfg.Tipo == TTipoCon::FireBird) {
    if (!EhArquivoFirebirdLocal(cfg.Banco)) return false;
    return fs::exists(cfg.Banco);
  }
  detail::TSessao s(Manutencao(cfg));
  return ExisteBancoPG(s, NomeBancoPG(cfg.Banco));
}

void CriarBancoDeDados(const TConfigConexao& cfg, const std::string& modelo,
                       const std::function<void(const TConfigConexao&)>& preencher,
                       const std::function<void(TnDMConexao&)>& carregar) {
  if (cfg.Tipo == TTipoCon::FireBird) {
    if (EhArquivoFirebirdLocal(cfg.Banco)) {
      CriarFirebirdLocal(cfg, modelo, preencher, carregar);
      return;
    }
    // A file on a server: made in place (it cannot be renamed from here).
    if (!modelo.empty()) throw Exception("Um modelo só pode ser copiado para um arquivo local");
    CriarArquivoFirebird(cfg, cfg.Descricao());
    CarregarEm(cfg, carregar);
    if (preencher) preencher(cfg);
    return;
  }
  if (cfg.Tipo != TTipoCon::PostgreSQL) throw Exception("Tipo de conexão " + std::to_string(static_cast<int>(cfg.Tipo)) + " não suportado");
  const std::string nome = NomeBancoPG(cfg.Banco);
  TConfigConexao tmp = cfg;
  const std::string nomeTmp = NomeEmConstrucaoPG(nome);
  tmp.Banco = TextoComBanco(cfg.Banco, nomeTmp);
  {
    detail::TSessao s(Manutencao(cfg));
    if (ExisteBancoPG(s, nome))
      throw Exception("O banco de dados " + cfg.Descricao() + " já existe; nada foi alterado");
    if (modelo.empty())
      s.ExecutarTexto("CREATE DATABASE " + IdentificadorPG(nomeTmp) +
                      " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'");
    else
      s.ExecutarTexto("CREATE DATABASE " + IdentificadorPG(nomeTmp) + " TEMPLATE " + IdentificadorPG(modelo));
  }
  try {
    if (modelo.empty()) CarregarEm(tmp, carregar);
    if (preencher) {
      VerificarInterrupcao();
      preencher(tmp);
    }
    VerificarInterrupcao();
    detail::TSessao s(Manutencao(cfg));
    try {
      s.ExecutarTexto("ALTER DATABASE " + IdentificadorPG(nomeTmp) + " RENAME TO " + IdentificadorPG(nome));
    } catch (const EDatabaseError& e) {
      if (e.SQLState() == "42P04")
        throw Exception("O banco de dados " + cfg.Descricao() + " já existe; nada foi alterado");
      throw;
    }
  } catch (...) {
    try {
      detail::TSessao s(Manutencao(cfg));
      s.ExecutarTexto("DROP DATABASE IF EXISTS " + IdentificadorPG(nomeTmp) + " WITH (FORCE)");
    } catch (...) {
    }
    throw;
  }
}

void GravacaoForcadaFirebird(const TConfigConexao& cfg, bool ligada) {
  GravacaoForcada(cfg, ligada, cfg.Descricao());
}

void ExcluirBancoDeDados(const TConfigConexao& cfg) {
  if (cfg.Tipo == TTipoCon::FireBird) {
    std::error_code ec;
    if (EhArquivoFirebirdLocal(cfg.Banco)) fs::remove(cfg.Banco, ec);
    return;
  }
  std::string nome = NomeBancoPG(cfg.Banco);
  detail::TSessao s(Manutencao(cfg));
  s.ExecutarTexto("DROP DATABASE IF EXISTS " + IdentificadorPG(nome) + " WITH (FORCE)");
}

}  // namespace pl
