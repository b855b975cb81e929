#include "platform/db/detail/Sessao.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <soci/firebird/soci-firebird.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Sinais.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/PastasFirebird.h"
#include "platform/db/detail/ArquivoFirebird.h"
#include "platform/db/detail/BlocoFirebird.h"
#include "platform/db/detail/ErrosMotor.h"
#include "platform/db/detail/EsperaTrava.h"
#include "platform/db/detail/InsercaoVariasLinhas.h"
#include "platform/db/detail/MedidaSQL.h"
#include "platform/db/detail/ValoresParametro.h"

namespace pl::detail {
namespace {

constexpr std::size_t kMaxCache = 512;

// PostgreSQL type oids read and written here.
enum : int {
  kOidBool = 16, kOidBytea = 17, kOidInt8 = 20, kOidInt2 = 21, kOidInt4 = 23, kOidText = 25, kOidOid = 26,
  kOidFloat4 = 700, kOidFloat8 = 701, kOidBpchar = 1042, kOidVarchar = 1043, kOidDate = 1082, kOidTime = 1083,
  kOidTimestamp = 1114, kOidTimestampTz = 1184, kOidNumeric = 1700
};

enum class K : std::uint8_t { Int, Dbl, Str, Tm, Blob };

std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void AparaDireita(std::string& s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
}

// --- value conversions ---------------------------------------------------------

// Seam for tests that order programs: FOLHA_PARADA="TRECHO|FIFO" holds the
// first statement whose text holds TRECHO ("TRECHO|FIFO|N": the Nth), before
// it runs, until whoever opened FIFO for writing closes it (what the
// transaction did so far stays held meanwhile). Read once; a value without
// "|" holds nothing.
void Parada(const std::string& sql) {
  struct TAlvo {
    std::string trecho, fifo;
    long vez = 1;
  };
  static const TAlvo alvo = [] {
    const char* v = std::getenv("FOLHA_PARADA");
    const std::string t = v ? v : "";
    const std::size_t b = t.find('|');
    if (b == std::string::npos) return TAlvo{};
    TAlvo a{t.substr(0, b), t.substr(b + 1)};
    if (const std::size_t c = a.fifo.find('|'); c != std::string::npos) {
      a.vez = std::max(1L, std::strtol(a.fifo.c_str() + c + 1, nullptr, 10));
      a.fifo.erase(c);
    }
    return a;
  }();
  static std::atomic<long> vistas{0};
  if (alvo.trecho.empty() || sql.find(alvo.trecho) == std::string::npos || ++vistas != alvo.vez) return;
  const int fd = ::open(alvo.fifo.c_str(), O_RDONLY);
  if (fd < 0) return;
  char c;
  while (::read(fd, &c, 1) > 0) {
  }
  ::close(fd);
}

[[noreturn]] void ErroValor(const Variant& v, const char* tipo) {
  throw EConvertError("Valor \"" + VarToStr(v) + "\" inválido para um parâmetro " + tipo);
}

}  // namespace

long long ParaInteiro(const Variant& v) {
  switch (v.Type()) {
    case VarType::Boolean: return v.AsBoolean() ? 1 : 0;
    case VarType::Integer:
    case VarType::Int64: return v.AsInt64();
    case VarType::Double: {
      double d = v.AsFloat();
      if (!std::isfinite(d)) ErroValor(v, "inteiro");
      return std::llround(d);
    }
    case VarType::String: {
      std::int64_t r;
      double d;
      if (TryStrToInt64(v.AsString(), r)) return r;
      if (TryStrToFloat(v.AsString(), d) && std::isfinite(d)) return std::llround(d);
      ErroValor(v, "inteiro");
    }
    default: ErroValor(v, "inteiro");
  }
}

double ParaReal(const Variant& v) {
  if (v.Type() == VarType::String) {
    double d;
    if (!TryStrToFloat(v.AsString(), d)) ErroValor(v, "numérico");
    return d;
  }
  if (v.Type() == VarType::Boolean) return v.AsBoolean() ? 1 : 0;
  if (v.Type() == VarType::Date) ErroValor(v, "numérico");
  return v.AsFloat();
}

TDateTime ParaData(const Variant& v) {
  if (v.Type() == VarType::String) {
    TDateTime d;
    if (!TryStrToDateTime(v.AsString(), d)) ErroValor(v, "de data");
    return d;
  }
  if (!v.IsNumeric() && v.Type() != VarType::Date) ErroValor(v, "de data");
  return v.AsDateTime();
}

std::string ParaTexto(const Variant& v) { return v.IsString() ? v.AsString() : VarToStr(v); }

namespace {

std::tm ParaTm(TDateTime d) {
  int a, m, dia, h, mi, s, ms;
  DecodeDate(d, a, m, dia);
  DecodeTime(d, h, mi, s, ms);
  std::tm t{};
  t.tm_year = a - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = dia;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return t;
}

TDateTime DeTm(const std::tm& t, bool comData, bool comHora, int ms = 0) {
  TDateTime r = 0;
  if (comData) r = EncodeDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
  if (comHora) r += EncodeTime(t.tm_hour, t.tm_min, t.tm_sec, ms);
  return r;
}

// The milliseconds of a Firebird TIME or TIMESTAMP value in the engine's form
// (tenths of a millisecond), which a std::tm cannot carry.
int MilissegundosFb(const XSQLVAR& var) {
  if (var.sqldata == nullptr) return 0;
  ISC_TIME hora = 0;
  switch (var.sqltype & ~1) {
    case SQL_TIMESTAMP:
      std::memcpy(&hora, var.sqldata + offsetof(ISC_TIMESTAMP, timestamp_time), sizeof hora);
      break;
    case SQL_TYPE_TIME:
      std::memcpy(&hora, var.sqldata, sizeof hora);
      break;
    default:
      return 0;
  }
  return static_cast<int>(hora % 10000 / 10);
}

}  // namespace

std::string TextoReal(double d) {
  if (!std::isfinite(d)) throw EConvertError("Valor numérico inválido");
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

namespace {

// Rounds a fixed-notation number text to `casas` decimals, half away from
// zero, as the databases do when a literal meets a NUMERIC column.
std::string ArredondarTexto(const std::string& num, int casas) {
  bool neg = !num.empty() && num[0] == '-';
  std::string s = neg ? num.substr(1) : num;
  size_t ponto = s.find('.');
  std::string inteira = ponto == std::string::npos ? s : s.substr(0, ponto);
  std::string frac = ponto == std::string::npos ? "" : s.substr(ponto + 1);
  bool sobe = frac.size() > static_cast<size_t>(casas) && frac[casas] >= '5';
  frac.resize(casas, '0');
  std::string digitos = inteira + frac;
  if (sobe) {
    int i = static_cast<int>(digitos.size()) - 1;
    for (; i >= 0; --i) {
      if (digitos[i] == '9') {
        digitos[i] = '0';
      } else {
        ++digitos[i];
        break;
      }
    }
    if (i < 0) digitos.insert(digitos.begin(), '1');
  }
  std::string r = digitos.substr(0, digitos.size() - casas);
  if (r.empty()) r = "0";
  if (casas > 0) r += "." + digitos.substr(digitos.size() - casas);
  bool zero = std::all_of(digitos.begin(), digitos.end(), [](char c) { return c == '0'; });
  return (neg && !zero) ? "-" + r : r;
}

// `v` in `n` digits at `p` (0 <= v < 10^n).
void Digitos(char* p, int v, int n) {
  for (int i = n - 1; i >= 0; --i, v /= 10) p[i] = static_cast<char>('0' + v % 10);
}

}  // namespace

bool InteiroNaEscala(double d, int casas, long long& r) {
  if (!std::isfinite(d)) throw EConvertError("Valor numérico inválido");
  if (casas < 0) return false;
  char buf[400];
  const char* e = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed).ptr;
  const char* p = buf;
  const bool neg = *p == '-';
  if (neg) ++p;
  const char* ponto = std::find(p, e, '.');
  const char* frac = ponto == e ? e : ponto + 1;
  // At most 18 digits: the integer and one carry stay below 2^63.
  if ((ponto - p) + casas > 18) return false;
  unsigned long long n = 0;
  for (const char* c = p; c < ponto; ++c) n = n * 10 + static_cast<unsigned>(*c - '0');
  for (int i = 0; i < casas; ++i) n = n * 10 + (frac + i < e ? static_cast<unsigned>(frac[i] - '0') : 0u);
  if (frac + casas < e && frac[casas] >= '5') ++n;
  r = neg ? -static_cast<long long>(n) : static_cast<long long>(n);
  return true;
}

std::string TextoNaEscala(double d, int casas) {
  long long n = 0;
  if (!InteiroNaEscala(d, casas, n)) return ArredondarTexto(TextoReal(d), casas);
  // The digits of |n|, the point before the last `casas` of them (at least
  // one digit before it), the sign of a value not zero.
  char digitos[24];
  unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  int k = 0;
  do {
    digitos[k++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u != 0 || k <= casas);
  std::string t;
  t.reserve(static_cast<std::size_t>(k) + 2);
  if (n < 0) t += '-';
  for (int i = k - 1; i >= 0; --i) {
    t += digitos[i];
    if (i == casas && casas > 0) t += '.';
  }
  return t;
}

std::string TextoData(TDateTime d, bool comData, bool comHora) {
  int a, m, dia, h, mi, s, ms;
  DecodeDate(d, a, m, dia);
  DecodeTime(d, h, mi, s, ms);
  // Written digit by digit (a bulk of rows writes thousands); a year out of
  // four digits goes through the formatter.
  if (a >= 0 && a <= 9999 && m >= 0 && m <= 99 && dia >= 0 && dia <= 99 && h >= 0 && h <= 99 && mi >= 0 &&
      mi <= 99 && s >= 0 && s <= 99 && ms >= 0 && ms <= 999) {
    char t[] = "0000-00-00 00:00:00.000";
    Digitos(t, a, 4);
    Digitos(t + 5, m, 2);
    Digitos(t + 8, dia, 2);
    Digitos(t + 11, h, 2);
    Digitos(t + 14, mi, 2);
    Digitos(t + 17, s, 2);
    Digitos(t + 20, ms, 3);
    if (comData && comHora) return std::string(t, 23);
    if (comData) return std::string(t, 10);
    return std::string(t + 11, 12);
  }
  char buf[64];
  if (comData && comHora)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", a, m, dia, h, mi, s, ms);
  else if (comData)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", a, m, dia);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", h, mi, s, ms);
  return buf;
}

namespace {

// --- reading PostgreSQL text values ----------------------------------------------

bool LerInt(const char* s, std::size_t n, int& out) {
  auto r = std::from_chars(s, s + n, out);
  return r.ec == std::errc() && r.ptr == s + n;
}

TDateTime LerDataHoraPG(const char* s, bool comData, bool comHora) {
  // "yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss[.ffffff][+tz]", "hh:mm:ss[.ffffff]"
  std::size_t n = std::strlen(s);
  TDateTime r = 0;
  std::size_t p = 0;
  if (comData) {
    int a, m, d;
    if (n < 10 || !LerInt(s, 4, a) || !LerInt(s + 5, 2, m) || !LerInt(s + 8, 2, d))
      throw EDatabaseError(std::string("Data inválida vinda do banco: ") + s);
    r = EncodeDate(a, m, d);
    p = 11;
  }
  if (comHora && p + 8 <= n) {
    int h, mi, se;
    if (!LerInt(s + p, 2, h) || !LerInt(s + p + 3, 2, mi) || !LerInt(s + p + 6, 2, se))
      throw EDatabaseError(std::string("Hora inválida vinda do banco: ") + s);
    int ms = 0;
    if (p + 8 < n && s[p + 8] == '.') {
      std::size_t q = p + 9, k = 0;
      while (q < n && std::isdigit(static_cast<unsigned char>(s[q]))) {
        if (k < 3) ms = ms * 10 + (s[q] - '0');
        ++k;
        ++q;
      }
      for (; k < 3; ++k) ms *= 10;
    }
    r += EncodeTime(h, mi, se, ms);
  }
  return r;
}

std::string DecodificarBytea(const char* s) {
  std::size_t n = std::strlen(s);
  if (n >= 2 && s[0] == '\\' && s[1] == 'x') {
    std::string r;
    r.reserve((n - 2) / 2);
    auto hex = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (std::size_t i = 2; i + 1 < n; i += 2) r += static_cast<char>(hex(s[i]) * 16 + hex(s[i + 1]));
    return r;
  }
  return s;
}

std::string CodificarBytea(const std::string& s) {
  static const char* d = "0123456789abcdef";
  std::string r = "\\x";
  r.reserve(2 + s.size() * 2);
  for (unsigned char c : s) {
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

}  // namespace

// --- errors ----------------------------------------------------------------------

namespace {

// What the embedded engine's English text about the database file means,
// in the clerk's words, told by what the file shows; empty when it says
// something else. `arquivo`: the file's path, when known (else the one the
// text names).
std::string ArquivoFirebirdEmPortugues(const std::string& msg, const std::string& arquivo = {}) {
  std::string nome = arquivo.empty() ? ArquivoDaMensagemFirebird(msg) : arquivo;
  // A text that names no file (a damaged page told as encrypted) is of the
  // database this thread works on.
  if (nome.empty())
    if (const TnDMConexao* con = nDMConexao(); con && con->PegarTipoCon() == TTipoCon::FireBird)
      nome = con->Config().Banco;
  return detail::ArquivoFirebirdEmPortugues(msg, nome, FatosArquivoFirebird(nome));
}

}  // namespace

namespace {
std::atomic<bool> g_bancoDanificado{false};  // BancoDanificado

// The engine's words (or PostgreSQL's SQLSTATE) for a full database disk.
bool DiscoCheio(std::string_view msg, std::string_view estado) {
  return estado == "53100" || msg.find("No space left on device") != std::string_view::npos;
}
}  // namespace

void LancarErroBanco(const std::exception& e, const std::string& sql) {
  if (auto* ed = dynamic_cast<const EDatabaseError*>(&e)) throw *ed;
  if (auto* ex = dynamic_cast<const Exception*>(&e)) throw *ex;
  std::string msg;
  TnDBErros tipo = neDesconhecido;
  long codigo = 0;
  std::string estado;
  bool invalidada = false;  // the engine gave the transaction up after a failed write
  bool sqlNaMensagem = true;
  if (auto* fb = dynamic_cast<const soci::firebird_soci_error*>(&e)) {
    msg = fb->get_error_message();
    const auto& st = fb->status_;
    for (std::size_t i = 0; i + 1 < st.size() && st[i] != isc_arg_end;) {
      long arg = static_cast<long>(st[i]);
      if (arg == isc_arg_gds) {
        long c = static_cast<long>(st[i + 1]);
        if (codigo == 0) codigo = c;
        if (c == isc_trans_invalid) invalidada = true;
        if (tipo == neDesconhecido) {
          if (c == isc_unique_key_violation) tipo = neKeyViolation;
          else if (c == isc_no_dup) tipo = neIndexUnico;
          else if (c == isc_foreign_key || c == isc_foreign_key_target_doesnt_exist ||
                   c == isc_foreign_key_references_present)
            tipo = neFKViolation;
        }
        i += 2;
      } else if (arg == isc_arg_cstring) {
        i += 3;
      } else {
        i += 2;
      }
    }
  } else if (auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e)) {
    msg = pg->get_error_message();
    // The server's own report, without the driver's words before it: a
    // statement run alone and one sent in a pipeline raise the same text.
    std::size_t inicio = std::string::npos;
    for (const char* nivel : {"ERROR:  ", "FATAL:  ", "PANIC:  "}) inicio = std::min(inicio, msg.find(nivel));
    if (inicio != std::string::npos) msg.erase(0, inicio);
    estado = pg->sqlstate();
    if (estado == "23503") {
      tipo = neFKViolation;
    } else if (estado == "23505") {
      // Constraints are named PK_/UK_ (…_pkey/…_key when unnamed); any other
      // name is a unique index.
      std::string nome;
      size_t p = msg.find("constraint \"");
      if (p != std::string::npos) {
        size_t f = msg.find('"', p + 12);
        if (f != std::string::npos) nome = msg.substr(p + 12, f - p - 12);
      }
      for (char& c : nome) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      auto termina = [&](const char* suf) {
        size_t n = std::strlen(suf);
        return nome.size() >= n && nome.compare(nome.size() - n, n, suf) == 0;
      };
      bool chave = nome.rfind("pk_", 0) == 0 || nome.rfind("uk_", 0) == 0 || nome.rfind("uq_", 0) == 0 ||
                   termina("_pkey") || termina("_key");
      tipo = chave ? neKeyViolation : neIndexUnico;
    }
  } else if (auto* se = dynamic_cast<const soci::soci_error*>(&e)) {
    msg = se->get_error_message();
  } else {
    msg = e.what();
  }
  // A statement cancelled by a second signal while it waited for another's
  // lock: the stop the first signal asked for.
  if (EsperaEncerrada() && (codigo == isc_cancelled || estado == "57014")) throw EAbort("Operação interrompida.");
  while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ' || msg.back() == '.')) msg.pop_back();
  const bool firebird = dynamic_cast<const soci::firebird_soci_error*>(&e) != nullptr;
  // The server could not read a transaction's state (its pg_xact or
  // pg_multixact file missing or cut): the database's files are damaged.
  const bool estadoTransacaoPerdido =
      !firebird &&
      (msg.find("could not access status of transaction") != std::string::npos ||
       msg.find("pg_xact/") != std::string::npos || msg.find("pg_multixact/") != std::string::npos);
  // Damage stops whoever writes: nothing more goes into the file.
  if ((firebird && detail::DanoFirebird(msg)) || estado == "XX001" || estado == "XX002" ||
      estadoTransacaoPerdido) {
    tipo = neBancoDanificado;
    g_bancoDanificado = true;
  }
  // A full disk said in the system's words before the engine's own report.
  if (DiscoCheio(msg, estado))
    msg = "O disco do banco de dados está cheio: não há espaço livre para gravar.\n" + msg;
  else if (const std::string arquivo = ArquivoFirebirdEmPortugues(msg); !arquivo.empty() && firebird) {
    // The file's fault, not the statement's: said without it.
    msg = "Falha do banco de dados: " + arquivo + "\nDetalhe do motor: " + msg;
    sqlNaMensagem = false;
  } else if (tipo == neBancoDanificado && estadoTransacaoPerdido) {
    msg =
        "Falha do banco de dados: o banco de dados está danificado (o servidor PostgreSQL não conseguiu "
        "ler o estado de uma transação nos seus arquivos, pg_xact). Confira os discos do servidor e, com "
        "nenhum "
        "programa usando o banco, restaure a última cópia de segurança (pg_restore).\nDetalhe do motor: " +
        msg;
    sqlNaMensagem = false;
  } else if (tipo == neBancoDanificado) {
    msg =
        "Falha do banco de dados: o banco de dados está danificado (o servidor PostgreSQL encontrou uma página "
        "ou um índice corrompido). Confira os discos do servidor e, com nenhum programa usando o banco, restaure "
        "a última cópia de segurança (pg_restore); um índice danificado se refaz com REINDEX.\nDetalhe do motor: " +
        msg;
    sqlNaMensagem = false;
  } else if (invalidada)
    msg = "O banco de dados desfez a transação depois de uma falha de gravação no seu disco (disco cheio ou erro "
          "de entrada e saída); nada dela foi gravado.\n" + msg;
  // A failure the clerk can act on is not a fault of the statement: said
  // without it.
  else if (const std::string frase = FraseErroMotor(msg, codigo, estado, tipo); !frase.empty()) {
    msg = frase + "\nDetalhe do motor: " + msg;
    sqlNaMensagem = false;
  }
  if (sqlNaMensagem && !sql.empty()) msg += ".\nComando: " + sql.substr(0, 2000);
  throw EDatabaseError(msg, tipo, codigo, estado);
}

// --- prepared statements -------------------------------------------------------------

struct TParamHolder {
  K k = K::Str;
  long long i = 0;
  double d = 0;
  std::string s;
  std::tm t{};
  std::unique_ptr<soci::blob> b;
  soci::indicator ind = soci::i_ok;
  int oid = 0;     // PostgreSQL parameter type
  int escala = 0;  // Firebird NUMERIC scale (decimals), written as text
  // Firebird statements run without SOCI: the value in the engine's form.
  short fbTipo = 0, fbEscala = 0, fbInd = 0;
  short fbTam = 0, fbSubtipo = 0;  // as described (the runs change the variable)
  ISC_INT64 fbInt = 0;
  double fbReal = 0;
  ISC_DATE fbData = 0;
  ISC_TIME fbHora = 0;
  ISC_TIMESTAMP fbDataHora{};
};

struct TColHolder {
  K k = K::Str;
  long long i = 0;
  double d = 0;
  std::string s;
  std::tm t{};
  std::unique_ptr<soci::blob> b;
  soci::indicator ind = soci::i_ok;
  bool aparar = false;
  int fbTipo = 0;
};

class TComando {
 public:
  TComando(soci::session& s, bool fb) : st(s), firebird(fb) {}
  // A statement the server no longer knows must not abort the process.
  ~TComando() {
    if (firebird) {
      // An open blob is closed here: the library's own close raises when the
      // database went away, and it runs in a destructor.
      auto fechar = [](std::unique_ptr<soci::blob>& b) {
        if (!b) return;
        auto* be = static_cast<soci::firebird_blob_backend*>(b->get_backend());
        if (!be || !be->bhp_) return;
        ISC_STATUS_ARRAY st;
        isc_close_blob(st, &be->bhp_);
        be->bhp_ = 0;
      };
      for (TParamHolder& h : params) fechar(h.b);
      for (TColHolder& h : cols) fechar(h.b);
    }
    try {
      st.clean_up();
    } catch (...) {
      if (firebird && st.get_backend()) static_cast<soci::firebird_statement_backend*>(st.get_backend())->stmtp_ = 0;
      try {
        st.clean_up();
      } catch (...) {
      }
    }
  }
  soci::statement st;
  bool firebird;
  std::vector<TParamHolder> params;
  std::vector<TColHolder> cols;  // Firebird
  std::vector<TColuna> info;
  std::vector<int> oids, mods;  // PostgreSQL result columns
  bool temBlob = false;
  bool consulta = false;
  // A Firebird statement without rows runs straight on the client library:
  // SOCI would close a cursor that is not there before every run, which
  // costs the client an exception each time.
  bool direto = false;
  // An insert of values run straight (Firebird) or waiting to be sent
  // (PostgreSQL): the rows it may take per block (-1 not worked out yet, 0
  // none), and on Firebird its text cut at the placeholders.
  int blocoMax = -1;
  std::vector<std::string> partesBloco;
  std::vector<std::string> tiposBloco;
  // Its blocks, prepared on first use: [k] takes k rows.
  std::vector<std::unique_ptr<TComando>> blocos;
};

namespace {

TFieldType TipoInteiroPorPrecisao(int prec) {
  if (prec <= 4) return ftSmallint;
  if (prec <= 9) return ftInteger;
  return ftLargeint;
}

// SOCI's Firebird backend prepares every statement twice (once on a
// statement of its own to learn its kind, for procedure calls and
// definitions, which never come this way). The same steps with one prepare,
// reaching the backend's protected members through member pointers.
[[noreturn]] void LancarStatusFb(const ISC_STATUS* st);

struct TAcessoFb : soci::firebird_statement_backend {
  using B = soci::firebird_statement_backend;
  static constexpr auto Nomes = &TAcessoFb::names_;
  static constexpr auto Inds = &TAcessoFb::inds_;
  static constexpr auto Intos = &TAcessoFb::intos_;
  static constexpr auto Uses = &TAcessoFb::uses_;
  static constexpr auto TipoInto = &TAcessoFb::intoType_;
  static constexpr auto TipoUse = &TAcessoFb::useType_;
  static constexpr auto Procedimento = &TAcessoFb::procedure_;
  static constexpr auto Reescrever = &TAcessoFb::rewriteParameters;
  static constexpr auto PrepararSQLDA = &TAcessoFb::prepareSQLDA;
};

// `transacao`: the session's transaction handle (0 when none is open, as
// SOCI passes it); without it SOCI's own path is taken.
// With `reescrever` false the text already has "?" placeholders and its
// ":NAME"s are the block's own variables.
void PrepararUmaVezFb(soci::firebird_statement_backend& be, const std::string& sql, isc_tr_handle* transacao,
                      bool reescrever) {
  using A = TAcessoFb;
  if (transacao == nullptr || be.*A::Procedimento) {
    be.prepare(sql, soci::details::st_repeatable_query);
    return;
  }
  (be.*A::Nomes).clear();
  std::vector<char> texto(sql.size() + 1);
  if (reescrever)
    (be.*A::Reescrever)(sql, texto);
  else
    std::memcpy(texto.data(), sql.c_str(), sql.size() + 1);
  if (be.sqldap_ == nullptr) (be.*A::PrepararSQLDA)(&be.sqldap_, 10);
  ISC_STATUS_ARRAY st;
  if (isc_dsql_prepare(st, transacao, &be.stmtp_, 0, texto.data(), SQL_DIALECT_V6,
                       be.sqldap_))
    LancarStatusFb(st);
  if (be.sqldap_->sqln < be.sqldap_->sqld) {
    (be.*A::PrepararSQLDA)(&be.sqldap_, be.sqldap_->sqld);
    if (isc_dsql_describe(st, &be.stmtp_, SQL_DIALECT_V6, be.sqldap_)) LancarStatusFb(st);
  }
  if (be.sqlda2p_ == nullptr) (be.*A::PrepararSQLDA)(&be.sqlda2p_, 10);
  if (isc_dsql_describe_bind(st, &be.stmtp_, SQL_DIALECT_V6, be.sqlda2p_)) LancarStatusFb(st);
  if (be.sqlda2p_->sqln < be.sqlda2p_->sqld) {
    (be.*A::PrepararSQLDA)(&be.sqlda2p_, be.sqlda2p_->sqld);
    if (isc_dsql_describe_bind(st, &be.stmtp_, SQL_DIALECT_V6, be.sqlda2p_)) LancarStatusFb(st);
  }
  (be.*A::Inds).clear();
  (be.*A::Inds).resize(static_cast<size_t>(be.sqldap_->sqld));
  be.*A::TipoInto = soci::eStandard;
  (be.*A::Intos).resize(0);
  be.*A::TipoUse = soci::eStandard;
  (be.*A::Uses).resize(0);
}

void PrepararFirebird(TComando& c, soci::session& sessao, int qtdParams, bool podeDireto) {
  auto* be = static_cast<soci::firebird_statement_backend*>(c.st.get_backend());
  XSQLDA* in = be->sqlda2p_;
  XSQLDA* out = be->sqldap_;
  if (in->sqld != qtdParams)
    throw EDatabaseError("O comando tem " + std::to_string(in->sqld) + " parâmetros, esperados " +
                         std::to_string(qtdParams));
  c.params.resize(static_cast<size_t>(in->sqld));
  for (int i = 0; i < in->sqld; ++i) {
    XSQLVAR& v = in->sqlvar[i];
    TParamHolder& h = c.params[i];
    h.fbTipo = static_cast<short>(v.sqltype & ~1);
    h.fbEscala = v.sqlscale;
    h.fbTam = v.sqllen;
    h.fbSubtipo = v.sqlsubtype;
    switch (v.sqltype & ~1) {
      case SQL_SHORT:
      case SQL_LONG:
      case SQL_INT64:
        if (v.sqlscale < 0) {
          h.k = K::Str;
          h.escala = -v.sqlscale;
        } else {
          h.k = K::Int;
        }
        break;
      case SQL_FLOAT:
      case SQL_DOUBLE:
      case SQL_D_FLOAT: h.k = K::Dbl; break;
      case SQL_TEXT:
      case SQL_VARYING: h.k = K::Str; break;
      case SQL_TYPE_DATE:
      case SQL_TIMESTAMP:
      case SQL_TYPE_TIME: h.k = K::Tm; break;
      case SQL_BLOB:
        h.k = K::Blob;
        h.b = std::make_unique<soci::blob>(sessao);
        c.temBlob = true;
        break;
      default:
        throw EDatabaseError("Tipo de parâmetro não suportado (" + std::to_string(v.sqltype & ~1) +
                             "); use CAST no comando");
    }
  }
  c.cols.resize(static_cast<size_t>(out->sqld));
  c.info.resize(static_cast<size_t>(out->sqld));
  for (int i = 0; i < out->sqld; ++i) {
    XSQLVAR& v = out->sqlvar[i];
    TColHolder& h = c.cols[i];
    TColuna& info = c.info[i];
    info.nome = Maiusculas(std::string(v.aliasname, static_cast<size_t>(v.aliasname_length)));
    h.fbTipo = v.sqltype & ~1;
    switch (h.fbTipo) {
      case SQL_SHORT:
      case SQL_LONG:
      case SQL_INT64:
        if (v.sqlscale < 0) {
          h.k = K::Dbl;
          info.tipo = ftFloat;
        } else {
          h.k = K::Int;
          info.tipo = h.fbTipo == SQL_SHORT ? ftSmallint : h.fbTipo == SQL_LONG ? ftInteger : ftLargeint;
        }
        break;
      case SQL_FLOAT:
      case SQL_DOUBLE:
      case SQL_D_FLOAT:
        h.k = K::Dbl;
        info.tipo = ftFloat;
        break;
      case SQL_TEXT:
      case SQL_VARYING: {
        h.k = K::Str;
        h.aparar = h.fbTipo == SQL_TEXT;
        info.tipo = ftString;
        int porChar = (v.sqlsubtype == 4) ? 4 : (v.sqlsubtype == 3) ? 3 : 1;
        info.tamanho = v.sqllen / porChar;
        break;
      }
      case SQL_TYPE_DATE:
        h.k = K::Tm;
        info.tipo = ftDate;
        break;
      case SQL_TIMESTAMP:
        h.k = K::Tm;
        info.tipo = ftTimeStamp;
        break;
      case SQL_TYPE_TIME:
        h.k = K::Tm;
        info.tipo = ftTime;
        break;
      case SQL_BLOB:
        h.k = K::Blob;
        h.b = std::make_unique<soci::blob>(sessao);
        info.tipo = v.sqlsubtype == 1 ? ftMemo : ftBlob;
        c.temBlob = true;  // blob handles must close before the transaction ends
        break;
      default:
        throw EDatabaseError("Tipo de coluna não suportado na coluna " + info.nome + " (" +
                             std::to_string(h.fbTipo) + "); use CAST no comando");
    }
    switch (h.k) {
      case K::Int: c.st.exchange(soci::into(h.i, h.ind)); break;
      case K::Dbl: c.st.exchange(soci::into(h.d, h.ind)); break;
      case K::Str: c.st.exchange(soci::into(h.s, h.ind)); break;
      case K::Tm: c.st.exchange(soci::into(h.t, h.ind)); break;
      case K::Blob: c.st.exchange(soci::into(*h.b, h.ind)); break;
    }
  }
  c.consulta = out->sqld > 0;
  if (c.consulta) {
    // A singleton result (INSERT ... RETURNING, EXECUTE PROCEDURE) is not a
    // cursor; the fetch below would fail after the statement ran.
    ISC_STATUS_ARRAY st;
    char item[] = {isc_info_sql_stmt_type};
    char buf[16];
    if (!isc_dsql_sql_info(st, &be->stmtp_, sizeof item, item, sizeof buf, buf) && buf[0] == isc_info_sql_stmt_type) {
      int tipo = isc_vax_integer(buf + 3, static_cast<short>(isc_vax_integer(buf + 1, 2)));
      if (tipo != isc_info_sql_stmt_select && tipo != isc_info_sql_stmt_select_for_upd)
        throw EDatabaseError("Comandos que devolvem uma linha sem cursor (RETURNING, EXECUTE PROCEDURE) não são aceitos; "
                             "use uma consulta ou PegarProximaSequence");
    }
  }
  c.direto = podeDireto && !c.consulta && !c.temBlob;
  if (c.direto) return;
  for (int i = 0; i < in->sqld; ++i) {
    TParamHolder& h = c.params[i];
    // A std::tm has no fraction of a second: a time or a timestamp goes as
    // its text, which the engine converts with its milliseconds.
    if (h.fbTipo == SQL_TIMESTAMP || h.fbTipo == SQL_TYPE_TIME) {
      h.k = K::Str;
      in->sqlvar[i].sqltype = SQL_TEXT | 1;
      in->sqlvar[i].sqllen = 32;
      in->sqlvar[i].sqlscale = 0;
      in->sqlvar[i].sqlsubtype = 0;
    }
    switch (h.k) {
      case K::Int: c.st.exchange(soci::use(h.i, h.ind)); break;
      case K::Dbl: c.st.exchange(soci::use(h.d, h.ind)); break;
      case K::Str: c.st.exchange(soci::use(h.s, h.ind)); break;
      case K::Tm: c.st.exchange(soci::use(h.t, h.ind)); break;
      case K::Blob: c.st.exchange(soci::use(*h.b, h.ind)); break;
    }
  }
  c.st.define_and_bind();
  // The client library does not clear the input buffers it allocates: a NULL
  // text parameter would reach the engine with garbage in its buffer, which
  // the engine may refuse as a malformed string.
  for (int i = 0; i < in->sqld; ++i) {
    XSQLVAR& v = in->sqlvar[i];
    const int t = v.sqltype & ~1;
    if ((t == SQL_TEXT || t == SQL_VARYING) && v.sqldata)
      std::memset(v.sqldata, 0, static_cast<size_t>(v.sqllen) + (t == SQL_VARYING ? sizeof(short) : 0));
    // A parameter compared with a column that cannot be null is described
    // as not nullable, and the engine then reads its buffer whatever the
    // null indicator says: a null would run as the value bound before.
    v.sqltype = static_cast<short>(v.sqltype | 1);
  }
}

void PrepararPostgreSQL(TComando& c, soci::session& sessao, int qtdParams) {
  auto* be = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend());
  auto* sb = static_cast<soci::postgresql_session_backend*>(sessao.get_backend());
  PGresult* desc = PQdescribePrepared(sb->conn_, be->statementName_.c_str());
  struct Limpar {
    PGresult* r;
    ~Limpar() { PQclear(r); }
  } limpar{desc};
  if (!desc || PQresultStatus(desc) != PGRES_COMMAND_OK)
    throw EDatabaseError(std::string("Não foi possível descrever o comando: ") +
                         (desc ? PQresultErrorMessage(desc) : PQerrorMessage(sb->conn_)));
  int np = PQnparams(desc);
  if (np != qtdParams)
    throw EDatabaseError("O comando tem " + std::to_string(np) + " parâmetros, esperados " + std::to_string(qtdParams));
  c.params.resize(static_cast<size_t>(np));
  for (int i = 0; i < np; ++i) {
    c.params[i].k = K::Str;
    c.params[i].oid = static_cast<int>(PQparamtype(desc, i));
  }
  int nf = PQnfields(desc);
  c.info.resize(static_cast<size_t>(nf));
  c.oids.resize(static_cast<size_t>(nf));
  c.mods.resize(static_cast<size_t>(nf));
  for (int i = 0; i < nf; ++i) {
    TColuna& info = c.info[i];
    info.nome = Maiusculas(PQfname(desc, i));
    int oid = static_cast<int>(PQftype(desc, i));
    int mod = PQfmod(desc, i);
    c.oids[i] = oid;
    c.mods[i] = mod;
    switch (oid) {
      case kOidInt2: info.tipo = ftSmallint; break;
      case kOidInt4:
      case kOidOid: info.tipo = ftInteger; break;
      case kOidInt8: info.tipo = ftLargeint; break;
      case kOidFloat4:
      case kOidFloat8: info.tipo = ftFloat; break;
      case kOidNumeric:
        if (mod >= 4 && ((mod - 4) & 0xffff) == 0)
          info.tipo = TipoInteiroPorPrecisao(((mod - 4) >> 16) & 0xffff);
        else
          info.tipo = ftFloat;
        break;
      case kOidBool: info.tipo = ftBoolean; break;
      case kOidDate: info.tipo = ftDate; break;
      case kOidTime: info.tipo = ftTime; break;
      case kOidTimestamp:
      case kOidTimestampTz: info.tipo = ftTimeStamp; break;
      case kOidBytea: info.tipo = ftBlob; break;
      case kOidText: info.tipo = ftMemo; break;
      case kOidVarchar:
      case kOidBpchar:
        info.tipo = ftString;
        info.tamanho = mod >= 4 ? mod - 4 : 0;
        break;
      default: info.tipo = ftString; break;
    }
  }
  for (TParamHolder& h : c.params) c.st.exchange(soci::use(h.s, h.ind));
  c.consulta = nf > 0;
  c.st.define_and_bind();
}

// Null, Empty and the zero date are bound as NULL.
bool SemValor(const Variant& v) { return v.IsClear() || (v.Type() == VarType::Date && v.AsDateTime() == 0); }

void AtribuirFirebird(TParamHolder& h, const Variant& v) {
  if (SemValor(v)) {
    h.ind = soci::i_null;
    return;
  }
  h.ind = soci::i_ok;
  switch (h.k) {
    case K::Int: h.i = ParaInteiro(v); break;
    case K::Dbl: h.d = ParaReal(v); break;
    case K::Str:
      if (h.fbTipo == SQL_TIMESTAMP || h.fbTipo == SQL_TYPE_TIME)
        h.s = TextoData(ParaData(v), h.fbTipo == SQL_TIMESTAMP, true);
      else
        h.s = h.escala > 0 ? TextoNaEscala(ParaReal(v), h.escala) : ParaTexto(v);
      break;
    case K::Tm: h.t = ParaTm(ParaData(v)); break;
    case K::Blob: {
      // a new blob at every run (such statements are not kept)
      std::string s = ParaTexto(v);
      if (!s.empty()) h.b->append(s.data(), s.size());
      break;
    }
  }
}

// The exact scaled integer of a NUMERIC value (12.345 at scale 2 -> 1235).
ISC_INT64 InteiroEscalado(const Variant& v, int casas) {
  if (casas <= 0) return ParaInteiro(v);
  long long n = 0;
  if (InteiroNaEscala(ParaReal(v), casas, n)) return n;
  std::string t = ArredondarTexto(TextoReal(ParaReal(v)), casas);
  t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
  ISC_INT64 r = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), r);
  if (res.ec != std::errc()) ErroValor(v, "numérico");
  return r;
}

[[noreturn]] void LancarStatusFb(const ISC_STATUS* st) {
  char buf[512];
  std::string msg;
  const ISC_STATUS* p = st;
  while (fb_interpret(buf, sizeof buf, &p)) msg += std::string(msg.empty() ? "" : "\n") + buf;
  throw soci::firebird_soci_error(msg, st);
}

// Points each input variable at the value in the engine's form.
void PrepararParametroFb(XSQLVAR& var, TParamHolder& h, const Variant& v) {
  var.sqlind = &h.fbInd;
  if (SemValor(v)) {
    h.fbInd = -1;
    var.sqltype = static_cast<short>(h.fbTipo | 1);
    return;
  }
  h.fbInd = 0;
  switch (h.fbTipo) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
      h.fbInt = InteiroEscalado(v, -h.fbEscala);
      var.sqltype = SQL_INT64 | 1;
      var.sqllen = sizeof(ISC_INT64);
      var.sqlscale = h.fbEscala;
      var.sqldata = reinterpret_cast<ISC_SCHAR*>(&h.fbInt);
      break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
      h.fbReal = ParaReal(v);
      var.sqltype = SQL_DOUBLE | 1;
      var.sqllen = sizeof(double);
      var.sqlscale = 0;
      var.sqldata = reinterpret_cast<ISC_SCHAR*>(&h.fbReal);
      break;
    case SQL_TEXT:
    case SQL_VARYING:
      h.s = ParaTexto(v);
      if (h.s.size() > 32767) throw EDatabaseError("Texto longo demais para o parâmetro (" + std::to_string(h.s.size()) + " bytes)");
      var.sqltype = SQL_TEXT | 1;
      var.sqllen = static_cast<short>(h.s.size());
      var.sqldata = h.s.data();
      break;
    case SQL_TYPE_DATE: {
      std::tm t = ParaTm(std::floor(ParaData(v)));
      isc_encode_sql_date(&t, &h.fbData);
      var.sqltype = SQL_TYPE_DATE | 1;
      var.sqllen = sizeof(ISC_DATE);
      var.sqldata = reinterpret_cast<ISC_SCHAR*>(&h.fbData);
      break;
    }
    case SQL_TYPE_TIME: {
      TDateTime d = ParaData(v);
      std::tm t = ParaTm(d);
      int hh, mi, se, ms;
      DecodeTime(d, hh, mi, se, ms);
      isc_encode_sql_time(&t, &h.fbHora);
      h.fbHora += static_cast<ISC_TIME>(ms * 10);
      var.sqltype = SQL_TYPE_TIME | 1;
      var.sqllen = sizeof(ISC_TIME);
      var.sqldata = reinterpret_cast<ISC_SCHAR*>(&h.fbHora);
      break;
    }
    default: {  // SQL_TIMESTAMP
      TDateTime d = ParaData(v);
      std::tm t = ParaTm(d);
      int hh, mi, se, ms;
      DecodeTime(d, hh, mi, se, ms);
      isc_encode_timestamp(&t, &h.fbDataHora);
      h.fbDataHora.timestamp_time += static_cast<ISC_TIME>(ms * 10);
      var.sqltype = SQL_TIMESTAMP | 1;
      var.sqllen = sizeof(ISC_TIMESTAMP);
      var.sqldata = reinterpret_cast<ISC_SCHAR*>(&h.fbDataHora);
      break;
    }
  }
}

// Rows changed by the last run of a statement.
std::int64_t LinhasAfetadasFb(isc_stmt_handle* stmt) {
  ISC_STATUS_ARRAY st;
  char item[] = {isc_info_sql_records};
  char buf[64];
  if (isc_dsql_sql_info(st, stmt, sizeof item, item, sizeof buf, buf)) LancarStatusFb(st);
  if (buf[0] != isc_info_sql_records) return 0;
  std::int64_t total = 0;
  int tam = isc_vax_integer(buf + 1, 2);
  for (char* p = buf + 3; p < buf + 3 + tam && *p != isc_info_end;) {
    char tipo = *p++;
    int n = isc_vax_integer(p, 2);
    p += 2;
    if (tipo == isc_info_req_insert_count || tipo == isc_info_req_update_count || tipo == isc_info_req_delete_count)
      total += isc_vax_integer(p, static_cast<short>(n));
    p += n;
  }
  return total;
}

void AtribuirPostgreSQL(TParamHolder& h, const Variant& v) {
  if (SemValor(v)) {
    h.ind = soci::i_null;
    h.s.clear();
    return;
  }
  h.ind = soci::i_ok;
  switch (h.oid) {
    case kOidInt2:
    case kOidInt4:
    case kOidInt8:
    case kOidOid: h.s = std::to_string(ParaInteiro(v)); break;
    case kOidNumeric:
    case kOidFloat4:
    case kOidFloat8: h.s = TextoReal(ParaReal(v)); break;
    case kOidBool: h.s = ParaInteiro(v) != 0 ? "true" : "false"; break;
    case kOidDate: h.s = TextoData(std::floor(ParaData(v)), true, false); break;
    case kOidTime: h.s = TextoData(ParaData(v), false, true); break;
    case kOidTimestamp:
    case kOidTimestampTz: h.s = TextoData(ParaData(v), true, true); break;
    case kOidBytea: h.s = CodificarBytea(ParaTexto(v)); break;
    default: h.s = ParaTexto(v); break;
  }
}

// `var`: the column as the statement describes it; SOCI converts the value
// from its buffer, which still holds it as the engine gave it.
Variant LerColunaFirebird(TColHolder& h, const TColuna& info, const XSQLVAR& var) {
  if (h.ind == soci::i_null) return Variant::Null();
  switch (h.k) {
    case K::Int:
      if (info.tipo == ftLargeint) return Variant(static_cast<long long>(h.i));
      return Variant(static_cast<int>(h.i));
    case K::Dbl: return Variant(h.d);
    case K::Str:
      if (h.aparar) {
        std::string s = h.s;
        AparaDireita(s);
        return Variant(std::move(s));
      }
      return Variant(h.s);
    case K::Tm:
      return Variant::FromDate(DeTm(h.t, info.tipo != ftTime, info.tipo != ftDate, MilissegundosFb(var)));
    case K::Blob: {
      std::size_t n = h.b->get_len();
      std::string s(n, '\0');
      if (n > 0) h.b->read(0, s.data(), n);
      return Variant(std::move(s));
    }
  }
  return Variant::Null();
}

Variant LerColunaPostgreSQL(const char* s, int oid, const TColuna& info) {
  std::size_t n = std::strlen(s);
  switch (info.tipo) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint: {
      long long v = 0;
      auto r = std::from_chars(s, s + n, v);
      if (r.ec != std::errc()) {
        double d = 0;
        std::from_chars(s, s + n, d);
        v = std::llround(d);
      }
      if (info.tipo == ftLargeint) return Variant(v);
      return Variant(static_cast<int>(v));
    }
    case ftFloat: {
      double d = 0;
      auto r = std::from_chars(s, s + n, d);
      if (r.ec != std::errc()) throw EDatabaseError(std::string("Número inválido vindo do banco: ") + s);
      return Variant(d);
    }
    case ftBoolean: return Variant(s[0] == 't');
    case ftDate: return Variant::FromDate(LerDataHoraPG(s, true, false));
    case ftTime: return Variant::FromDate(LerDataHoraPG(s, false, true));
    case ftTimeStamp: return Variant::FromDate(LerDataHoraPG(s, true, true));
    case ftBlob: return Variant(DecodificarBytea(s));
    default: {
      std::string t(s, n);
      if (oid == kOidBpchar) AparaDireita(t);
      return Variant(std::move(t));
    }
  }
}

}  // namespace

// --- the engine's lock folder ------------------------------------------------------

std::string DiagnosticoTravasFirebird() {
  const char* env = std::getenv("FIREBIRD_LOCK");
  const std::string pasta = (env && *env) ? env : "/tmp/firebird";
  struct stat st {};
  if (::stat(pasta.c_str(), &st) != 0) return "";
  std::string ruim;
  if (::access(pasta.c_str(), R_OK | W_OK | X_OK) != 0) {
    ruim = pasta;
  } else if (DIR* d = ::opendir(pasta.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (e->d_name[0] == '.') continue;
      const std::string arq = pasta + "/" + e->d_name;
      struct stat sa {};
      if (::stat(arq.c_str(), &sa) == 0 && S_ISREG(sa.st_mode) && ::access(arq.c_str(), R_OK | W_OK) != 0) {
        ruim = arq;
        st = sa;
        break;
      }
    }
    ::closedir(d);
  }
  if (ruim.empty()) return "";
  const passwd* pw = ::getpwuid(st.st_uid);
  const std::string dono = pw ? pw->pw_name : "uid " + std::to_string(st.st_uid);
  char modo[8];
  std::snprintf(modo, sizeof modo, "%04o", static_cast<unsigned>(st.st_mode & 07777));
  return "\nA pasta de travas do motor Firebird " + pasta + " não pode ser usada por este usuário (" + ruim +
         " pertence a " + dono + ", modo " + modo +
         "); isso acontece depois que um comando roda como root. Quando nenhum programa estiver usando bancos "
         "Firebird, remova-a (sudo rm -rf " + pasta + ") e não rode a folha como root.";
}

// --- session ----------------------------------------------------------------------

namespace {

// A text literal of SQL.
std::string Literal(const std::string& t) {
  std::string r = "'";
  for (char c : t) r += c == '\'' ? std::string("''") : std::string(1, c);
  return r + "'";
}

}  // namespace

// The attachment's number and this program's identity (in a context
// variable the monitoring tables show to another connection), for another
// program that waits for its rows; a failure leaves the session unwatched.
void TSessao::VigiarFirebird(const TConfigConexao& cfg) {
  auto* be = static_cast<soci::firebird_session_backend*>(sql_->get_backend());
  ISC_STATUS_ARRAY st;
  char item[] = {isc_info_attachment_id};
  char buf[32];
  if (isc_database_info(st, &be->dbhp_, sizeof item, item, sizeof buf, buf) || buf[0] != isc_info_attachment_id)
    return;
  const short n = static_cast<short>(isc_vax_integer(buf + 1, 2));
  const long long id = isc_vax_integer(buf + 3, n);
  try {
    sql_->begin();
    sql_->once << "EXECUTE BLOCK AS DECLARE X INTEGER; BEGIN X = RDB$SET_CONTEXT('USER_SESSION', "
                  "'FOLHA_PROCESSO', " + Literal(IdentidadeDoPrograma()) + "); END";
    sql_->commit();
  } catch (const std::exception&) {
    try {
      sql_->rollback();
    } catch (...) {
    }
  }
  vigia_ = std::make_unique<TVigiado>(cfg, id, &be->dbhp_, nullptr);
}

namespace {
// The process's UTC offset now, as a PostgreSQL session setting.
std::string FusoDaSessao() {
  const std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  const long minutos = lt.tm_gmtoff / 60;
  char buf[64];
  std::snprintf(buf, sizeof buf, "SET TIME ZONE INTERVAL '%c%02ld:%02ld' HOUR TO MINUTE", minutos < 0 ? '-' : '+',
                std::labs(minutos) / 60, std::labs(minutos) % 60);
  return buf;
}
}  // namespace

TSessao::TSessao(const TConfigConexao& cfg, bool vigiada) : tipoCon_(cfg.Tipo), descricao_(cfg.Descricao()) {
  if (tipoCon_ != TTipoCon::FireBird && tipoCon_ != TTipoCon::PostgreSQL)
    throw EDatabaseError("Tipo de conexão " + std::to_string(static_cast<int>(tipoCon_)) + " não suportado (use 0 Firebird ou 3 PostgreSQL)");
  // Another user's hand in the engine's lock folder reaches every database.
  ConferirTravasFirebird(cfg);
  try {
    if (tipoCon_ == TTipoCon::FireBird) {
      // The engine works on the file in this process: a damaged page that
      // makes it fail is told naming the file.
      if (EhArquivoFirebirdLocal(cfg.Banco)) AnotarBancoEmbutido(descricao_, cfg.Banco);
      detail::PrepararNomesDeArquivoFirebird();
      sql_ = std::make_unique<soci::session>(soci::firebird, cfg.TextoConexao());
      // The transaction handle sits right after the database handle in the
      // session backend; it is used only when a begin/commit proves it.
      auto* be = static_cast<soci::firebird_session_backend*>(sql_->get_backend());
      auto* h = reinterpret_cast<isc_tr_handle*>(&be->dbhp_ + 1);
      sql_->begin();
      bool ok = *h != 0;
      sql_->commit();
      if (ok && *h == 0) transacaoFb_ = h;
      if (vigiada) VigiarFirebird(cfg);
    } else {
      sql_ = std::make_unique<soci::session>(soci::postgresql, cfg.TextoConexao());
      auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
      PQsetNoticeProcessor(sb->conn_, [](void*, const char*) {}, nullptr);
      ExecutarTexto("SET client_encoding TO 'UTF8'");
      ExecutarTexto("SET datestyle TO ISO, YMD");
      // The server's own stamps (column defaults, CURRENT_TIMESTAMP) are in
      // this process's clock, as the stamps the program writes: compared
      // with each other (what was written after what), they must agree.
      ExecutarTexto(FusoDaSessao());
      // Literals written by the data layer only double their quotes: a
      // backslash must stay an ordinary character, whatever the server's
      // default.
      ExecutarTexto("SET standard_conforming_strings TO on");
      // A statement run outside BEGIN (a query alone) reads as the
      // transactions the session begins do.
      ExecutarTexto("SET default_transaction_isolation TO 'read committed'");
      const char* scs = PQparameterStatus(sb->conn_, "standard_conforming_strings");
      if (!scs || std::strcmp(scs, "on") != 0)
        throw EDatabaseError("o servidor não aceitou standard_conforming_strings = on");
      // The server lets go of the statements of a client that died: its
      // connection is probed, and (version 14 on) checked during a long
      // statement.
      ExecutarTexto("SET tcp_keepalives_idle TO 60");
      ExecutarTexto("SET tcp_keepalives_interval TO 10");
      ExecutarTexto("SET tcp_keepalives_count TO 6");
      if (PQserverVersion(sb->conn_) >= 140000) ExecutarTexto("SET client_connection_check_interval TO 10000");
      // [Configuracao] JITPostgreSQL=1 keeps the server's JIT compilation:
      // off by default, as compiling a large generated report query took
      // seconds while running it on a payroll's rows takes milliseconds.
      if (nConfig().GetInteger("JITPostgreSQL", 0) != 1) ExecutarTexto("SET jit TO off");
      if (vigiada) {
        // Who this program is, for another that waits for its rows (the
        // connection's own name, when given, is kept).
        const char* nome = PQparameterStatus(sb->conn_, "application_name");
        if (!nome || !*nome) ExecutarTexto("SET application_name TO " + Literal("folha " + IdentidadeDoPrograma()));
        vigia_ = std::make_unique<TVigiado>(cfg, PQbackendPID(sb->conn_), nullptr, PQgetCancel(sb->conn_));
      }
      // [Configuracao] TempoLimiteComandoPostgreSQL: seconds a statement may
      // run (none by default).
      const long long limite = nConfig().GetInteger("TempoLimiteComandoPostgreSQL", 0);
      if (limite > 0)
        ExecutarTexto("SET statement_timeout TO " + std::to_string(std::min(limite, 2147483LL) * 1000));
      // [Configuracao] MemoriaOrdenacaoPostgreSQL: megabytes a sort or hash
      // of a statement may take before spilling to disk (work_mem), 64 by
      // default, as the report queries sort 100,000s of wide rows that the
      // server's 4 MB sends to temporary files; a server set higher keeps
      // its own; 0 keeps the server's whatever it is.
      const long long memoria = nConfig().GetInteger("MemoriaOrdenacaoPostgreSQL", 64);
      if (memoria > 0)
        ExecutarTexto("SELECT set_config('work_mem', GREATEST(setting::bigint, " +
                      std::to_string(std::min(memoria, 2097151LL) * 1024) +
                      ")::text || 'kB', false) FROM pg_settings WHERE name = 'work_mem'");
    }
  } catch (const std::exception& e) {
    if (sql_ && tipoCon_ == TTipoCon::FireBird) {
      try {
        sql_->rollback();
      } catch (...) {
        falhaDesfazer_ = true;
      }
      if (!FirebirdFechavel()) Abandonar();
    }
    std::string msg;
    if (auto* se = dynamic_cast<const soci::soci_error*>(&e))
      msg = se->get_error_message();
    else
      msg = e.what();
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    // The file held by a program that opened it alone: said in the clerk's words first.
    if (tipoCon_ == TTipoCon::FireBird && msg.find("I/O error during") != std::string::npos &&
        msg.find("lock") != std::string::npos)
      msg = "o banco de dados está em uso por outro programa, que o abriu de forma exclusiva; feche-o ou abra-o "
            "também por este sistema (que compartilha o arquivo).\n" + msg;
    else if (const std::string arquivo = tipoCon_ == TTipoCon::FireBird ? ArquivoFirebirdEmPortugues(msg, cfg.Banco) : "";
             !arquivo.empty())
      msg = arquivo + "\nDetalhe do motor: " + msg;
    if (tipoCon_ == TTipoCon::FireBird) msg += DiagnosticoTravasFirebird();
    TnDBErros tipo = neDesconhecido;
    std::string frase;
    if (tipoCon_ == TTipoCon::PostgreSQL) {
      // The database library's own English heading says nothing libpq's
      // text after it does not.
      static const std::string kSoci = "Cannot establish connection to the database.";
      if (msg.rfind(kSoci, 0) == 0) msg = pl::Trim(msg.substr(kSoci.size()));
      frase = detail::ConexaoPostgreSQLEmPortugues(msg);
    }
    if (frase.empty()) {
      const std::string motor = FraseErroMotor(msg, 0, "", tipo);
      if (tipo == neServidorSemResposta) frase = motor;
    }
    if (!frase.empty())
      msg = frase + "\nDetalhe do motor: " + msg;
    else if (tipoCon_ == TTipoCon::PostgreSQL)
      msg = "o cliente do PostgreSQL não abriu a conexão (veja o detalhe).\nDetalhe do motor: " + msg;
    throw EDatabaseError("Não foi possível conectar ao banco de dados " + descricao_ + ": " + msg, tipo);
  }
  AnotarSessaoBanco(true);
}

// The server drops a session's prepared statements when the session ends:
// the commands are let go without a DEALLOCATE each (a round trip apiece,
// up to the cache's size at every close).
static void EsquecerNoServidor(TComando& c) noexcept {
  if (auto* be = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend())) be->statementName_.clear();
  for (auto& b : c.blocos)
    if (b) EsquecerNoServidor(*b);
}

TSessao::~TSessao() {
  vigia_.reset();  // never cancelled from now on
  if (tipoCon_ == TTipoCon::PostgreSQL)
    for (auto& [sql, c] : lru_)
      if (c) EsquecerNoServidor(*c);
  LimparCache();
  // Closing a Firebird session commits what is open: undo it instead.
  Desfazer();
  if (tipoCon_ == TTipoCon::FireBird && sql_ && !FirebirdFechavel()) Abandonar();
  AnotarSessaoBanco(false);
}

// The client library's own close commits a transaction still open and raises
// when the detach fails (the database was shut down, or the engine went away
// on a signal); in a destructor that ends the process. It closes the session
// only when nothing is open and the attachment still answers.
bool TSessao::FirebirdFechavel() noexcept {
  auto* be = static_cast<soci::firebird_session_backend*>(sql_->get_backend());
  if (!be) return true;
  if (falhaDesfazer_ && (!transacaoFb_ || *transacaoFb_ != 0)) return false;
  return be->is_connected();
}

// Lets go of a session that cannot be closed cleanly: the engine is asked to
// drop what it can, and the library's objects are kept (never destroyed), so
// that nothing raises. Uncommitted work is never kept by the database.
void TSessao::Abandonar() noexcept {
  auto* be = static_cast<soci::firebird_session_backend*>(sql_->get_backend());
  if (be) {
    ISC_STATUS_ARRAY st;
    if (transacaoFb_ && *transacaoFb_) isc_rollback_transaction(st, transacaoFb_);
    isc_detach_database(st, &be->dbhp_);
  }
  static auto* const abandonadas = new std::vector<soci::session*>();
  try {
    abandonadas->push_back(sql_.get());
  } catch (...) {
  }
  (void)sql_.release();
}

void TSessao::Iniciar(bool somenteLeitura) {
  if (aberta_) return;
  try {
    if (tipoCon_ == TTipoCon::FireBird && !transacaoFb_) {
      sql_->begin();  // the library's default options
    } else if (tipoCon_ == TTipoCon::FireBird) {
      auto* be = static_cast<soci::firebird_session_backend*>(sql_->get_backend());
      isc_tr_handle* h = transacaoFb_;
      ISC_STATUS_ARRAY st;
      if (*h) sql_->rollback();  // one the library opened by itself holds nothing of ours
      // Read committed, as the other clients of the database see it.
      char tpb[] = {isc_tpb_version3, static_cast<char>(somenteLeitura ? isc_tpb_read : isc_tpb_write),
                    isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait};
      if (isc_start_transaction(st, h, 1, &be->dbhp_, static_cast<unsigned short>(sizeof tpb), tpb)) {
        char buf[512];
        std::string msg;
        const ISC_STATUS* p = st;
        while (fb_interpret(buf, sizeof buf, &p)) msg += std::string(buf) + " ";
        throw EDatabaseError("Não foi possível iniciar a transação: " + msg);
      }
    } else {
      ExecutarTexto(somenteLeitura ? "BEGIN ISOLATION LEVEL READ COMMITTED READ ONLY"
                                   : "BEGIN ISOLATION LEVEL READ COMMITTED");
    }
  } catch (const EDatabaseError&) {
    throw;
  } catch (const std::exception& e) {
    LancarErroBanco(e, "");
  }
  aberta_ = true;
}

void TSessao::Confirmar() {
  if (!aberta_) return;
  static const std::string kCommit = "COMMIT";
  const TMedidaSQL medida("TEXTO", kCommit, 1);
  // The commit ends the save points: those waiting last need not go.
  while (!fila_.empty() && fila_.back().texto) fila_.pop_back();
  try {
    EnviarFila();
  } catch (...) {
    Desfazer();  // nothing of the transaction is kept
    throw;
  }
  aberta_ = false;
  try {
    if (tipoCon_ == TTipoCon::FireBird) {
      sql_->commit();
    } else {
      auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
      PGresult* r = PQexec(sb->conn_, "COMMIT");
      std::string tag = r ? PQcmdStatus(r) : "";
      bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
      std::string erro = r ? PQresultErrorMessage(r) : PQerrorMessage(sb->conn_);
      PQclear(r);
      if (!ok) throw EDatabaseError("Falha ao confirmar a transação: " + erro);
      if (tag == "ROLLBACK")
        throw ETransacaoDesfeita("A transação foi desfeita pelo banco de dados por um erro anterior; nada foi gravado");
    }
  } catch (const EDatabaseError&) {
    throw;
  } catch (const std::exception& e) {
    LancarErroBanco(e, "COMMIT");
  }
}

void TSessao::Desfazer() noexcept {
  bool estava = aberta_;
  aberta_ = false;
  fila_.clear();
  unidades_.clear();
  falhaDesfazer_ = false;
  try {
    if (tipoCon_ == TTipoCon::FireBird) {
      sql_->rollback();
    } else if (estava) {
      auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
      PQclear(PQexec(sb->conn_, "ROLLBACK"));
    }
  } catch (...) {
    falhaDesfazer_ = true;
  }
}

namespace {

// The save point statements TSavePoint sends (no other text comes with them).
bool EhPontoDeSalvamento(const std::string& sql) {
  return sql.rfind("SAVEPOINT PL_SP", 0) == 0 || sql.rfind("RELEASE SAVEPOINT PL_SP", 0) == 0 ||
         sql.rfind("ROLLBACK TO SAVEPOINT PL_SP", 0) == 0;
}

}  // namespace

void TSessao::ExecutarTexto(const std::string& sql) {
  const TMedidaSQL medida("TEXTO", sql, 1);
  const TComandoVigiado vigiado(vigia_.get());
  Parada(sql);
  // A rollback to a save point undoes what waits (the save point itself was
  // sent, so all of it came after; see DescartarSavePointNaoEnviado);
  // anything else goes after what waits.
  if (sql.rfind("ROLLBACK", 0) == 0)
    fila_.clear();
  else
    EnviarFila();
  try {
    if (tipoCon_ == TTipoCon::FireBird && !transacaoFb_) {
      if (TipoDoComando(sql) == TTipoComando::Bloco)
        throw EDatabaseError("Blocos de comandos não estão disponíveis nesta conexão");
      sql_->once << sql;
    } else if (tipoCon_ == TTipoCon::FireBird && EhPontoDeSalvamento(sql)) {
      // Save points come back with every employee: prepared once, kept with
      // the session's other statements.
      if (*transacaoFb_ == 0) sql_->begin();
      bool emCache = false;
      std::unique_ptr<TComando> avulso;
      TComando& c = Preparar(sql, 0, emCache, avulso);
      auto* be = static_cast<soci::firebird_statement_backend*>(c.st.get_backend());
      ISC_STATUS_ARRAY st;
      if (isc_dsql_execute(st, transacaoFb_, &be->stmtp_, SQL_DIALECT_V6, nullptr)) LancarStatusFb(st);
    } else if (tipoCon_ == TTipoCon::FireBird) {
      auto* be = static_cast<soci::firebird_session_backend*>(sql_->get_backend());
      if (*transacaoFb_ == 0) sql_->begin();
      ISC_STATUS_ARRAY st;
      if (isc_dsql_execute_immediate(st, &be->dbhp_, transacaoFb_, 0, sql.c_str(), SQL_DIALECT_V6, nullptr))
        throw soci::firebird_soci_error([&] {
          char buf[512];
          std::string msg;
          const ISC_STATUS* p = st;
          while (fb_interpret(buf, sizeof buf, &p)) msg += std::string(msg.empty() ? "" : "\n") + buf;
          return msg;
        }(), st);
    } else {
      auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
      PGresult* r = PQexec(sb->conn_, sql.c_str());
      ExecStatusType s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
      if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
        std::string msg = r ? PQresultErrorMessage(r) : PQerrorMessage(sb->conn_);
        const char* est = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        std::string estado = est ? est : "";
        PQclear(r);
        throw soci::postgresql_soci_error(msg, estado.size() == 5 ? estado.c_str() : "00000");
      }
      PQclear(r);
    }
  } catch (const std::exception& e) {
    LancarErroBanco(e, sql);
  }
}

void TSessao::AdiarTexto(const std::string& sql) {
  if (tipoCon_ != TTipoCon::PostgreSQL || !aberta_) {
    ExecutarTexto(sql);
    return;
  }
  TLoteAdiado item;
  item.sql = sql;
  item.linhas = 1;
  item.texto = true;
  fila_.push_back(std::move(item));
}

bool TSessao::DescartarSavePointNaoEnviado(const std::string& nome) {
  const std::string texto = "SAVEPOINT " + nome;
  for (auto it = fila_.begin(); it != fila_.end(); ++it)
    if (it->texto && it->sql == texto) {
      fila_.erase(it, fila_.end());
      return true;
    }
  return false;
}

void TSessao::LimparCache() noexcept {
  cache_.clear();
  try {
    lru_.clear();
  } catch (...) {
  }
}

TComando& TSessao::Preparar(const std::string& sql, int qtdParams, bool& emCache, std::unique_ptr<TComando>& avulso) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    emCache = true;
    return *it->second->second;
  }
  auto c = std::make_unique<TComando>(*sql_, tipoCon_ == TTipoCon::FireBird);
  c->st.alloc();
  if (tipoCon_ == TTipoCon::FireBird)
    PrepararUmaVezFb(*static_cast<soci::firebird_statement_backend*>(c->st.get_backend()), sql, transacaoFb_, true);
  else
    c->st.prepare(sql);
  if (tipoCon_ == TTipoCon::FireBird)
    PrepararFirebird(*c, *sql_, qtdParams, transacaoFb_ != nullptr);
  else
    PrepararPostgreSQL(*c, *sql_, qtdParams);
  if (c->temBlob) {
    // Firebird blobs (new ones to write, open ones read) live only for this run.
    emCache = false;
    avulso = std::move(c);
    return *avulso;
  }
  if (lru_.size() >= kMaxCache) {
    cache_.erase(lru_.back().first);
    lru_.pop_back();
  }
  lru_.emplace_front(sql, std::move(c));
  cache_[sql] = lru_.begin();
  emCache = true;
  return *lru_.front().second;
}

// The rows of a PostgreSQL result, converted by their columns.
static void LerLinhasPostgreSQL(PGresult* r, const std::vector<int>& oids, const std::vector<TColuna>& info,
                         TResultado& res) {
  const int nl = PQntuples(r), nc = PQnfields(r);
  res.linhas.reserve(static_cast<size_t>(nl));
  for (int l = 0; l < nl; ++l) {
    std::vector<Variant> linha;
    linha.reserve(static_cast<size_t>(nc));
    for (int k = 0; k < nc; ++k) {
      if (PQgetisnull(r, l, k))
        linha.push_back(Variant::Null());
      else
        linha.push_back(LerColunaPostgreSQL(PQgetvalue(r, l, k), oids[k], info[k]));
    }
    res.linhas.push_back(std::move(linha));
  }
}

TResultado TSessao::Executar(const TSqlProcessado& p, const std::vector<Variant>& valores, bool buscarLinhas) {
  const TMedidaSQL medida(p.tipo == TTipoComando::Consulta ? "CONSULTA" : "COMANDO", p.sql, 1);
  const TComandoVigiado vigiado(vigia_.get());
  Parada(p.sql);
  // A query of a statement already prepared goes with what waits, in the
  // same round trip (preparing a new one may push out a statement whose rows
  // wait: those go first).
  // (Not while closed units wait: their failure is recovered on its own.)
  const bool juntar = tipoCon_ == TTipoCon::PostgreSQL && !fila_.empty() && p.tipo == TTipoComando::Consulta &&
                      unidades_.empty() && cache_.find(p.sql) != cache_.end();
  if (!juntar) EnviarFila();
  TResultado res;
  try {
    if (p.tipo == TTipoComando::Definicao || p.tipo == TTipoComando::Bloco) {
      if (!p.ocorrencias.empty())
        throw EDatabaseError("Parâmetros não são aceitos em blocos e comandos de definição");
      LimparCache();
      ExecutarTexto(p.sql);
      return res;
    }
    bool emCache = false;
    std::unique_ptr<TComando> avulso;
    TComando* c;
    try {
      c = &Preparar(p.sql, static_cast<int>(p.ocorrencias.size()), emCache, avulso);
    } catch (const soci::soci_error& e) {
      LancarErroBanco(e, p.sql);
    }
    if (juntar && c->consulta && emCache && !c->temBlob && !c->direto) {
      ConsultarComFila(*c, p, valores, buscarLinhas, res);
      return res;
    }
    EnviarFila();
    if (c->direto) {
      res.colunas = c->info;
      res.afetadas = ExecutarDiretoFb(*c, p, valores);
      return res;
    }
    AtribuirValores(*c, p, valores);
    if (tipoCon_ == TTipoCon::FireBird) {
      bool temLinha = c->st.execute(true);
      res.colunas = c->info;
      if (c->consulta) {
        while (temLinha) {
          if (buscarLinhas) {
            std::vector<Variant> linha;
            linha.reserve(c->cols.size());
            const XSQLDA* saida =
                static_cast<soci::firebird_statement_backend*>(c->st.get_backend())->sqldap_;
            for (size_t k = 0; k < c->cols.size(); ++k)
              linha.push_back(LerColunaFirebird(c->cols[k], c->info[k], saida->sqlvar[k]));
            res.linhas.push_back(std::move(linha));
          }
          temLinha = c->st.fetch();
        }
      } else {
        res.afetadas = c->st.get_affected_rows();
      }
    } else {
      try {
        c->st.execute(false);
      } catch (...) {
        // The backend keeps the parameter buffers of a failed run and
        // allocates new ones on the next: the statement is dropped instead.
        if (emCache) {
          auto it = cache_.find(p.sql);
          if (it != cache_.end()) {
            lru_.erase(it->second);
            cache_.erase(it);
          }
        }
        throw;
      }
      res.colunas = c->info;
      auto* be = static_cast<soci::postgresql_statement_backend*>(c->st.get_backend());
      PGresult* r = be->result_.get_result();
      if (c->consulta) {
        if (buscarLinhas && r) LerLinhasPostgreSQL(r, c->oids, c->info, res);
      } else {
        res.afetadas = c->st.get_affected_rows();
      }
    }
  } catch (const EDatabaseError&) {
    throw;
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    LancarErroBanco(e, p.sql);
  }
  return res;
}

// The rows go to the server in pipelines of a few hundred (one round trip
// each); the server runs them in order and, after a failing row, none of the
// rest. The first failure raises with the server's own message and state.
void TSessao::AtribuirValores(TComando& c, const TSqlProcessado& p, const std::vector<Variant>& valores) {
  for (size_t i = 0; i < p.ocorrencias.size(); ++i) {
    const Variant& v = valores.at(static_cast<size_t>(p.ocorrencias[i]));
    if (tipoCon_ == TTipoCon::FireBird)
      AtribuirFirebird(c.params[i], v);
    else
      AtribuirPostgreSQL(c.params[i], v);
  }
}

std::int64_t TSessao::ExecutarDiretoFb(TComando& c, const TSqlProcessado& p, const std::vector<Variant>& valores) {
  return ExecutarDiretoFb(c, p, &valores, 1);
}

std::int64_t TSessao::ExecutarDiretoFb(TComando& c, const TSqlProcessado& p, const std::vector<Variant>* linhas,
                                       std::size_t n) {
  auto* be = static_cast<soci::firebird_statement_backend*>(c.st.get_backend());
  XSQLDA* in = be->sqlda2p_;
  const size_t k = p.ocorrencias.size();
  for (size_t l = 0; l < n; ++l)
    for (size_t i = 0; i < k; ++i)
      PrepararParametroFb(in->sqlvar[l * k + i], c.params[l * k + i],
                          linhas[l].at(static_cast<size_t>(p.ocorrencias[i])));
  if (*transacaoFb_ == 0) sql_->begin();
  ISC_STATUS_ARRAY st;
  if (isc_dsql_execute(st, transacaoFb_, &be->stmtp_, SQL_DIALECT_V6, in->sqld ? in : nullptr)) LancarStatusFb(st);
  return LinhasAfetadasFb(&be->stmtp_);
}

namespace {

// Firebird inserts of values go several rows per EXECUTE BLOCK: at most
// this many, down to kMinBloco (each size prepared once, when first
// needed); fewer rows than that go one by one. The engine's limits
// (statement text, message length, contexts per request) are kept well away
// from.
constexpr int kMaxBloco = 32;
constexpr int kMinBloco = 2;
constexpr std::size_t kTextoBloco = 48000;
constexpr std::size_t kMensagemBloco = 24000;

}  // namespace

int TSessao::BlocoMaximoFb(TComando& c, const TSqlProcessado& p) {
  if (c.blocoMax >= 0) return c.blocoMax;
  c.blocoMax = 0;
  if (p.tipo != TTipoComando::Alteracao || c.params.size() != p.ocorrencias.size()) return 0;
  std::vector<std::string> partes = PartesInsercao(p.sql);
  if (partes.size() != p.ocorrencias.size() + 1) return 0;
  std::vector<std::string> tipos;
  std::size_t bytes = 0;
  for (const TParamHolder& h : c.params) {
    tipos.push_back(TipoDeclaradoFb(h.fbTipo, h.fbSubtipo, h.fbTam, h.fbEscala));
    if (tipos.back().empty()) return 0;
    bytes += static_cast<std::size_t>(h.fbTam) + 8;
  }
  const std::size_t texto = TextoBlocoInsercao(partes, tipos, 1).size();
  int n = kMaxBloco;
  while (n >= kMinBloco && (n * texto > kTextoBloco || n * bytes > kMensagemBloco)) n /= 2;
  if (n < kMinBloco) return 0;
  c.partesBloco = std::move(partes);
  c.tiposBloco = std::move(tipos);
  return c.blocoMax = n;
}

TComando* TSessao::BlocoFb(TComando& c, const TSqlProcessado& p, int n) {
  const std::size_t k = static_cast<std::size_t>(n);
  if (c.blocos.size() <= k) c.blocos.resize(k + 1);
  std::unique_ptr<TComando>& b = c.blocos[k];
  if (!b) {
    try {
      auto novo = std::make_unique<TComando>(*sql_, true);
      novo->st.alloc();
      PrepararUmaVezFb(*static_cast<soci::firebird_statement_backend*>(novo->st.get_backend()),
                       TextoBlocoInsercao(c.partesBloco, c.tiposBloco, n), transacaoFb_, false);
      PrepararFirebird(*novo, *sql_, n * static_cast<int>(p.ocorrencias.size()), true);
      if (!novo->direto) return nullptr;
      b = std::move(novo);
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  return b.get();
}

std::int64_t TSessao::LoteEmBlocosFb(TComando& c, const TSqlProcessado& p,
                                     const std::vector<std::vector<Variant>>& linhas) {
  std::int64_t total = 0;
  std::size_t i = 0;
  int max = BlocoMaximoFb(c, p);
  while (max >= kMinBloco && linhas.size() - i >= static_cast<std::size_t>(kMinBloco)) {
    // The rows left in one block when they fit: a recording's short calls
    // (a contract's days) go as one run rather than a run per power of two.
    const int n = static_cast<int>(std::min(static_cast<std::size_t>(max), linhas.size() - i));
    TComando* b = BlocoFb(c, p, n);
    if (!b) {
      // The engine will not take the block: this insert goes one row at a time.
      c.blocoMax = max = 0;
      break;
    }
    try {
      const std::int64_t feitas = ExecutarDiretoFb(*b, p, &linhas[i], static_cast<std::size_t>(n));
      total += feitas > 0 ? feitas : n;
    } catch (const std::exception&) {
      // Nothing of the block stayed: the rows again one by one.
      for (std::size_t k = i; k < i + static_cast<std::size_t>(n); ++k) total += ExecutarDiretoFb(c, p, linhas[k]);
    }
    i += static_cast<std::size_t>(n);
  }
  for (; i < linhas.size(); ++i) total += ExecutarDiretoFb(c, p, linhas[i]);
  return total;
}

namespace {

// One run of a prepared statement in a pipeline.
struct TExecucaoPipeline {
  const char* nome;
  int np;
  const char* const* valores;
  const char* texto = nullptr;  // a statement without parameters, sent as it stands
};

// Sends `n` runs (`item(i)` gives each) in one pipeline: one round trip; the
// server runs them in order and, after a failing one, none of the rest. The
// rows affected; the first failure raises with the server's own message and
// state, its index left in `falha`.
template <class F>
std::int64_t EnviarPipeline(PGconn* conn, std::size_t n, F&& item, std::size_t& falha, PGresult** ultimo = nullptr) {
  falha = 0;
  if (PQenterPipelineMode(conn) != 1)
    throw EDatabaseError(std::string("Não foi possível enviar as linhas ao servidor: ") + PQerrorMessage(conn));
  std::string erro, estado;
  std::int64_t total = 0;
  bool enviado = true;
  std::size_t enviados = 0;
  for (; enviados < n && enviado; ++enviados) {
    const TExecucaoPipeline e = item(enviados);
    enviado = (e.texto ? PQsendQueryParams(conn, e.texto, 0, nullptr, nullptr, nullptr, nullptr, 0)
                       : PQsendQueryPrepared(conn, e.nome, e.np, e.np ? e.valores : nullptr, nullptr, nullptr, 0)) == 1;
  }
  if (!enviado) {
    erro = PQerrorMessage(conn);
    falha = enviados - 1;
  }
  if (PQpipelineSync(conn) == 1) {
    // Each run gives its result and a NULL; the sync point ends the pipeline.
    std::size_t indice = 0;
    for (int vazios = 0; vazios <= static_cast<int>(n) + 1;) {
      PGresult* res = PQgetResult(conn);
      if (!res) {
        ++vazios;
        if (PQstatus(conn) == CONNECTION_BAD) break;
        continue;
      }
      const ExecStatusType st = PQresultStatus(res);
      if (st == PGRES_PIPELINE_SYNC) {
        PQclear(res);
        break;
      }
      if (st == PGRES_TUPLES_OK && ultimo && indice + 1 == n) {
        *ultimo = res;  // the caller's
        ++indice;
        continue;
      }
      if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
        total += std::atoll(PQcmdTuples(res));
      } else if (st != PGRES_PIPELINE_ABORTED && erro.empty()) {
        erro = PQresultErrorMessage(res);
        const char* est = PQresultErrorField(res, PG_DIAG_SQLSTATE);
        estado = est ? est : "";
        falha = indice;
      }
      ++indice;
      PQclear(res);
    }
  } else if (erro.empty()) {
    erro = PQerrorMessage(conn);
  }
  if (PQexitPipelineMode(conn) != 1 && erro.empty())
    erro = std::string("O servidor não concluiu as linhas enviadas: ") + PQerrorMessage(conn);
  if (!erro.empty() || PQstatus(conn) == CONNECTION_BAD) {
    if (ultimo && *ultimo) {
      PQclear(*ultimo);
      *ultimo = nullptr;
    }
    if (erro.empty()) erro = PQerrorMessage(conn);
    throw soci::postgresql_soci_error(erro, estado.size() == 5 ? estado.c_str() : "00000");
  }
  return total;
}

constexpr std::size_t kPorPipeline = 256;

// The waiting runs in order: each its batch's statement (or text) and its
// row's values.
template <class TLote>
struct TFilaPipeline {
  struct TItem {
    const TLote* lote;
    std::size_t inicio;  // of its values in `valores`
  };
  std::vector<TItem> itens;
  std::vector<const char*> valores;
  explicit TFilaPipeline(const std::vector<TLote>& fila) {
    for (const TLote& lote : fila)
      for (std::size_t r = 0; r < lote.linhas; ++r) {
        itens.push_back({&lote, valores.size()});
        for (std::size_t i = 0; i < lote.np; ++i) {
          const std::size_t k = r * lote.np + i;
          valores.push_back(lote.nulos[k] ? nullptr : lote.valores[k].c_str());
        }
      }
  }
  TExecucaoPipeline Execucao(std::size_t i) const {
    const TItem& it = itens[i];
    return TExecucaoPipeline{it.lote->nome.c_str(), static_cast<int>(it.lote->np), valores.data() + it.inicio,
                             it.lote->texto ? it.lote->sql.c_str() : nullptr};
  }
  const std::string& Sql(std::size_t i) const { return itens[i].lote->sql; }
};

}  // namespace

void TSessao::ConsultarComFila(TComando& c, const TSqlProcessado& p, const std::vector<Variant>& valores,
                               bool buscarLinhas, TResultado& res) {
  // The query's values first: one the column cannot take raises before
  // anything is sent.
  const std::size_t np = p.ocorrencias.size();
  std::vector<std::string> textos(np);
  std::vector<const char*> vals(np);
  for (std::size_t i = 0; i < np; ++i) {
    TParamHolder& h = c.params[i];
    AtribuirPostgreSQL(h, valores.at(static_cast<size_t>(p.ocorrencias[i])));
    textos[i].swap(h.s);
    vals[i] = h.ind == soci::i_null ? nullptr : textos[i].c_str();
  }
  // A long wait goes on its own before.
  std::size_t esperando = 0;
  for (const TLoteAdiado& lote : fila_) esperando += lote.linhas;
  if (esperando >= kPorPipeline) EnviarFila();
  std::vector<TLoteAdiado> fila;
  fila.swap(fila_);
  const TFilaPipeline<TLoteAdiado> itens(fila);
  const std::size_t n = itens.itens.size();
  auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
  auto* be = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend());
  PGresult* r = nullptr;
  std::size_t falha = 0;
  try {
    EnviarPipeline(
        sb->conn_, n + 1,
        [&](std::size_t i) {
          if (i == n) return TExecucaoPipeline{be->statementName_.c_str(), static_cast<int>(np), vals.data()};
          return itens.Execucao(i);
        },
        falha, &r);
  } catch (const std::exception& e) {
    LancarErroBanco(e, falha < n ? itens.Sql(falha) : p.sql);
  }
  res.colunas = c.info;
  if (r) {
    try {
      if (buscarLinhas) LerLinhasPostgreSQL(r, c.oids, c.info, res);
    } catch (...) {
      PQclear(r);
      throw;
    }
    PQclear(r);
  }
}

std::int64_t TSessao::LotePostgreSQL(TComando& c, const TSqlProcessado& p,
                                     const std::vector<std::vector<Variant>>& linhas) {
  auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
  auto* be = static_cast<soci::postgresql_statement_backend*>(c.st.get_backend());
  PGconn* conn = sb->conn_;
  const std::size_t np = p.ocorrencias.size();
  std::vector<std::string> textos(kPorPipeline * np);
  std::vector<const char*> valores(kPorPipeline * np);
  std::int64_t total = 0;
  for (std::size_t ini = 0; ini < linhas.size(); ini += kPorPipeline) {
    const std::size_t fim = std::min(linhas.size(), ini + kPorPipeline);
    // The values first: one the column cannot take raises before the rows
    // of this pipeline are sent.
    for (std::size_t r = ini; r < fim; ++r)
      for (std::size_t i = 0; i < np; ++i) {
        TParamHolder& h = c.params[i];
        AtribuirPostgreSQL(h, linhas[r].at(static_cast<size_t>(p.ocorrencias[i])));
        const std::size_t k = (r - ini) * np + i;
        textos[k].swap(h.s);
        valores[k] = h.ind == soci::i_null ? nullptr : textos[k].c_str();
      }
    std::size_t falha = 0;
    total += EnviarPipeline(
        conn, fim - ini,
        [&](std::size_t r) {
          return TExecucaoPipeline{be->statementName_.c_str(), static_cast<int>(np), valores.data() + r * np};
        },
        falha);
  }
  return total;
}

namespace {
// PostgreSQL inserts waiting to be sent go at most this many rows per
// statement, each count prepared once, when first needed.
constexpr int kMaxBlocoPg = 32;
constexpr std::size_t kMaxParametrosPg = 4000;
}  // namespace

int TSessao::BlocoMaximoPg(TComando& c, const TSqlProcessado& p) {
  if (c.blocoMax >= 0) return c.blocoMax;
  c.blocoMax = 0;
  const std::size_t np = p.ocorrencias.size();
  if (p.tipo != TTipoComando::Alteracao || np == 0 || c.params.size() != np) return 0;
  if (TextoInsercaoVariasLinhas(p.sql, np, 2).empty()) return 0;
  return c.blocoMax = static_cast<int>(std::min<std::size_t>(kMaxBlocoPg, kMaxParametrosPg / np));
}

TComando* TSessao::BlocoPg(TComando& c, const TSqlProcessado& p, int n) {
  const std::size_t k = static_cast<std::size_t>(n);
  if (c.blocos.size() <= k) c.blocos.resize(k + 1);
  std::unique_ptr<TComando>& b = c.blocos[k];
  if (!b) {
    const std::size_t np = p.ocorrencias.size();
    auto novo = std::make_unique<TComando>(*sql_, false);
    novo->st.alloc();
    novo->st.prepare(TextoInsercaoVariasLinhas(p.sql, np, n));
    PrepararPostgreSQL(*novo, *sql_, n * static_cast<int>(np));
    // Each row's parameters of the types of the single row's, or the rows go one by one.
    for (std::size_t i = 0; i < novo->params.size(); ++i)
      if (novo->params[i].oid != c.params[i % np].oid) {
        c.blocoMax = 0;
        return nullptr;
      }
    b = std::move(novo);
  }
  return b.get();
}

std::int64_t TSessao::AdiarLote(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas) {
  const TMedidaSQL medida("ADIADO", p.sql, static_cast<long>(linhas.size()));
  const TComandoVigiado vigiado(vigia_.get());
  if (tipoCon_ != TTipoCon::PostgreSQL || !aberta_ || p.tipo != TTipoComando::Alteracao || linhas.empty())
    return ExecutarLote(p, linhas);
  Parada(p.sql);
  try {
    // Preparing a new statement may push an older one out of the cache (and
    // off the server): the rows waiting on it go first.
    if (!fila_.empty() && cache_.find(p.sql) == cache_.end()) EnviarFila();
    bool emCache = false;
    std::unique_ptr<TComando> avulso;
    TComando* c;
    try {
      c = &Preparar(p.sql, static_cast<int>(p.ocorrencias.size()), emCache, avulso);
    } catch (const soci::soci_error& e) {
      LancarErroBanco(e, p.sql);
    }
    if (c->consulta || c->temBlob || !emCache || c->direto) return ExecutarLote(p, linhas);
    // An insert of values goes several rows per statement (one run of the
    // server for them all); a failing row fails its statement with the
    // error it raises alone, and nothing of the statement stays.
    const int max = linhas.size() > 1 ? BlocoMaximoPg(*c, p) : 0;
    const std::size_t np = p.ocorrencias.size();
    for (std::size_t ini = 0; ini < linhas.size();) {
      const std::size_t resta = linhas.size() - ini;
      const std::size_t n = max >= 2 ? std::min(resta, static_cast<std::size_t>(max)) : resta;
      TComando* bloco = max >= 2 && n >= 2 ? BlocoPg(*c, p, static_cast<int>(n)) : nullptr;
      // Without its block (parameters of other types) the rows left go one by one.
      const std::size_t fim = bloco || n < 2 ? ini + n : linhas.size();
      TLoteAdiado lote;
      lote.sql = p.sql;
      lote.rotulo = rotulos_.empty() ? nullptr : rotulos_.back();
      lote.nome = static_cast<soci::postgresql_statement_backend*>((bloco ? bloco : c)->st.get_backend())->statementName_;
      lote.np = bloco ? np * (fim - ini) : np;
      lote.linhas = bloco ? 1 : fim - ini;
      lote.valores.resize(np * (fim - ini));
      lote.nulos.resize(np * (fim - ini));
      for (std::size_t r = ini; r < fim; ++r)
        for (std::size_t i = 0; i < np; ++i) {
          TParamHolder& h = c->params[i];
          AtribuirPostgreSQL(h, linhas[r].at(static_cast<size_t>(p.ocorrencias[i])));
          const std::size_t k = (r - ini) * np + i;
          lote.valores[k].swap(h.s);
          lote.nulos[k] = h.ind == soci::i_null ? 1 : 0;
        }
      fila_.push_back(std::move(lote));
      ini = fim;
    }
  } catch (const EDatabaseError&) {
    throw;
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    LancarErroBanco(e, p.sql);
  }
  return static_cast<std::int64_t>(linhas.size());
}

void TSessao::EnviarFila() {
  if (fila_.empty()) return;
  static const std::string kFila = "(linhas que esperavam o envio)";
  const TMedidaSQL medida("ENVIO", kFila, static_cast<long>(fila_.size()));
  const TComandoVigiado vigiado(vigia_.get());
  auto* sb = static_cast<soci::postgresql_session_backend*>(sql_->get_backend());
  // A closed unit's failure puts the entries after that unit back: they go
  // in another turn.
  while (!fila_.empty()) {
    std::vector<TLoteAdiado> fila;
    fila.swap(fila_);
    const TFilaPipeline<TLoteAdiado> itens(fila);
    const std::size_t n = itens.itens.size();
    bool recuperou = false;
    for (std::size_t ini = 0; ini < n && !recuperou; ini += kPorPipeline) {
      const std::size_t fim = std::min(n, ini + kPorPipeline);
      std::size_t falha = 0;
      try {
        EnviarPipeline(
            sb->conn_, fim - ini, [&](std::size_t i) { return itens.Execucao(ini + i); }, falha);
      } catch (const std::exception& e) {
        const TLoteAdiado* lote = itens.itens[ini + std::min(falha, fim - ini - 1)].lote;
        const auto indice = static_cast<std::size_t>(lote - fila.data());
        if (unidades_.empty() || !RecuperarUnidade(fila, indice, e)) {
          // Closed units behind the failure never reached the server: each
          // fails with it rather than be taken for recorded.
          if (!unidades_.empty()) {
            std::string mensagem;
            try {
              LancarErroBanco(e, lote->sql);
            } catch (const std::exception& erro) {
              mensagem = erro.what();
            }
            for (std::size_t k = indice + 1; k < fila.size(); ++k)
              if (fila[k].texto && fila[k].sql.rfind("SAVEPOINT ", 0) == 0 &&
                  unidades_.count(fila[k].sql.substr(10)) != 0)
                falhas_.emplace_back(fila[k].sql.substr(10), mensagem);
          }
          unidades_.clear();
          LancarErroDaFila(*lote, e);
        }
        recuperou = true;
      }
    }
  }
  // Nothing of any closed unit waits now.
  unidades_.clear();
}

bool TSessao::FecharUnidade(const std::string& nome) {
  if (tipoCon_ != TTipoCon::PostgreSQL || !aberta_) return false;
  // Only closed units (each its save point, its entries and its release)
  // and releases of save points may wait before it: a failure of anything
  // else raises for the unit in progress (EnviarFila).
  std::string dentro;  // the closed unit whose entries these are
  for (const TLoteAdiado& lote : fila_) {
    if (dentro.empty()) {
      if (lote.texto && lote.sql.rfind("RELEASE SAVEPOINT ", 0) == 0) continue;
      if (!lote.texto || lote.sql.rfind("SAVEPOINT ", 0) != 0) return false;
      const std::string ponto = lote.sql.substr(10);
      if (ponto == nome) {
        unidades_.insert(nome);
        return true;
      }
      if (unidades_.count(ponto) == 0) return false;
      dentro = ponto;
    } else if (lote.texto && lote.sql == "RELEASE SAVEPOINT " + dentro) {
      dentro.clear();
    }
  }
  return false;
}

bool TSessao::RecuperarUnidade(std::vector<TLoteAdiado>& fila, std::size_t falha, const std::exception& e) {
  // The closed unit open at the failing entry: its save point is among the
  // entries before (a closed unit's save point waited when it closed).
  std::string unidade;
  for (std::size_t k = 0; k <= falha && k < fila.size(); ++k) {
    const TLoteAdiado& l = fila[k];
    if (!l.texto) continue;
    if (l.sql.rfind("SAVEPOINT ", 0) == 0 && unidades_.count(l.sql.substr(10)) != 0)
      unidade = l.sql.substr(10);
    else if (!unidade.empty() && l.sql == "RELEASE SAVEPOINT " + unidade)
      unidade.clear();
  }
  // A statement the stop cancelled undoes the whole transaction.
  if (unidade.empty() || EsperaEncerrada()) return false;
  std::string mensagem;
  try {
    LancarErroBanco(e, fila[falha].sql);
  } catch (const std::exception& erro) {
    mensagem = std::string(fila[falha].rotulo ? fila[falha].rotulo : "") + erro.what();
  }
  // The unit undone on the server (the transaction usable again); its
  // release, when it waits, goes with the entries after it.
  ExecutarTexto("ROLLBACK TO SAVEPOINT " + unidade);
  unidades_.erase(unidade);
  falhas_.emplace_back(unidade, std::move(mensagem));
  const std::string liberar = "RELEASE SAVEPOINT " + unidade;
  for (std::size_t k = falha + 1; k < fila.size(); ++k)
    if (fila[k].texto && fila[k].sql == liberar) {
      fila_.insert(fila_.begin(), std::make_move_iterator(fila.begin() + static_cast<std::ptrdiff_t>(k)),
                   std::make_move_iterator(fila.end()));
      break;
    }
  return true;
}

void TSessao::LancarErroDaFila(const TLoteAdiado& lote, const std::exception& e) {
  const bool rotuloAberto =
      lote.rotulo == nullptr || std::find(rotulos_.begin(), rotulos_.end(), lote.rotulo) != rotulos_.end();
  if (rotuloAberto) LancarErroBanco(e, lote.sql);
  try {
    LancarErroBanco(e, lote.sql);
  } catch (const std::exception& erro) {
    throw Exception(std::string(lote.rotulo) + erro.what());
  }
}

std::int64_t TSessao::ExecutarLote(const TSqlProcessado& p, const std::vector<std::vector<Variant>>& linhas) {
  const TMedidaSQL medida("LOTE", p.sql, static_cast<long>(linhas.size()));
  const TComandoVigiado vigiado(vigia_.get());
  Parada(p.sql);
  EnviarFila();
  std::int64_t total = 0;
  // Queries, blocks and definitions have nothing to gain: one run per row.
  auto umPorUm = [&] {
    for (const auto& valores : linhas) total += Executar(p, valores, false).afetadas;
    return total;
  };
  if (linhas.size() < 2 || p.tipo != TTipoComando::Alteracao) return umPorUm();
  try {
    bool emCache = false;
    std::unique_ptr<TComando> avulso;
    TComando* c;
    try {
      c = &Preparar(p.sql, static_cast<int>(p.ocorrencias.size()), emCache, avulso);
    } catch (const soci::soci_error& e) {
      LancarErroBanco(e, p.sql);
    }
    // Blob parameters take a new blob at every run (such statements are not kept).
    if (c->consulta || c->temBlob || !emCache) return umPorUm();
    if (c->direto) return LoteEmBlocosFb(*c, p, linhas);
    if (tipoCon_ == TTipoCon::PostgreSQL) return LotePostgreSQL(*c, p, linhas);
    // Firebird through SOCI (sessions are only Firebird or PostgreSQL).
    for (const auto& valores : linhas) {
      AtribuirValores(*c, p, valores);
      c->st.execute(true);
      total += c->st.get_affected_rows();
    }
  } catch (const EDatabaseError&) {
    throw;
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    LancarErroBanco(e, p.sql);
  }
  return total;
}

}  // namespace pl::detail

namespace pl {
bool BancoDanificado() { return detail::g_bancoDanificado; }

TnDBErros ErroBanco(const std::exception& e) {
  if (auto* ed = dynamic_cast<const EDatabaseError*>(&e)) return ed->Tipo();
  if (dynamic_cast<const soci::soci_error*>(&e)) {
    try {
      detail::LancarErroBanco(e, "");
    } catch (const EDatabaseError& ed) {
      return ed.Tipo();
    }
  }
  return neDesconhecido;
}

bool DiscoDoBancoCheio(const EDatabaseError& e) { return detail::DiscoCheio(e.what(), e.SQLState()); }
}  // namespace pl
