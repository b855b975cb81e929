/*
 * Converts event XML between text and its compressed stored form, and tells whether a company's
 * assessment period is closed. EstadoPeriodoApuracao runs the period query, and the open, closed
 * and validating methods all take their answer from it, so they cannot disagree. Nothing is kept
 * between calls.
 */
#include "platform/ledger/eSocialUtil.h"

#include <zlib.h>

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {
namespace {

// An expanded XML larger than this is refused (a damaged or hostile stream).
constexpr std::size_t kLimiteXML = std::size_t{512} << 20;

// Looks at the first two bytes only. XML text starting with '<' (0x3c) fails both tests, because
// its low four bits are 12 and not 8.
bool EhCompactado(std::string_view s) {
  if (s.size() < 2) return false;
  const auto b0 = static_cast<unsigned char>(s[0]), b1 = static_cast<unsigned char>(s[1]);
  if (b0 == 0x1f && b1 == 0x8b) return true;                               // gzip
  // Low bits 8 mean deflate, high bits up to 7 give the window size, and both bytes read as one
  // number must divide by 31: 0x78 0x9c is 30876, or 31 * 996.
  return (b0 & 0x0f) == 8 && (b0 >> 4) <= 7 && (b0 * 256 + b1) % 31 == 0;  // zlib header
}

}  // namespace

std::string TneSocialUtil::DescompactarXML(std::string_view armazenado) {
  if (armazenado.empty() || !EhCompactado(armazenado)) return std::string(armazenado);
  z_stream z{};
  // 15 is the largest window, and adding 32 makes zlib recognise a zlib or gzip header by itself.
  if (inflateInit2(&z, 15 + 32) != Z_OK) throw Exception("Não foi possível descompactar o XML armazenado");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(armazenado.data()));
  z.avail_in = static_cast<uInt>(armazenado.size());
  std::string r;
  char buf[65536];
  int st = Z_OK;
  do {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    st = inflate(&z, Z_NO_FLUSH);
    if (st != Z_OK && st != Z_STREAM_END) break;
    r.append(buf, sizeof buf - z.avail_out);
    // Checked after each block of at most 64 KiB, so the text passes the limit by no more than one
    // block. The status set here leads to the raise below, after inflateEnd has released the
    // stream.
    if (r.size() > kLimiteXML) {
      st = Z_MEM_ERROR;
      break;
    }
  } while (st != Z_STREAM_END && (z.avail_in > 0 || z.avail_out == 0));
  inflateEnd(&z);
  // A truncated stream leaves the loop with its input used up and no Z_STREAM_END, so it raises
  // here instead of returning partial XML.
  if (st != Z_STREAM_END) throw Exception("O XML armazenado está danificado e não pôde ser descompactado");
  return r;
}

std::string TneSocialUtil::CompactarXML(std::string_view xml) {
  if (xml.empty()) return {};
  // compressBound gives the worst-case size; compress2 then overwrites tamanho with the bytes
  // really written, and the resize cuts the unused tail.
  uLongf tamanho = compressBound(static_cast<uLong>(xml.size()));
  std::string r(tamanho, '\0');
  if (compress2(reinterpret_cast<Bytef*>(r.data()), &tamanho, reinterpret_cast<const Bytef*>(xml.data()),
                static_cast<uLong>(xml.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw Exception("Não foi possível compactar o XML");
  r.resize(tamanho);
  return r;
}

TEstadoPeriodoeSocial TneSocialUtil::EstadoPeriodoApuracao(int empresa, TDateTime data, int indApuracao) {
  TEstadoPeriodoeSocial e;
  int ano, mes, dia;
  DecodeDate(data, ano, mes, dia);
  // For 15/02/2024 the monthly period runs from 01/02/2024 to 29/02/2024 and the annual one from
  // 01/01/2024 to 31/12/2024. The floor drops any time of day, so fim is a whole date.
  if (indApuracao == niaMensal) {
    e.inicio = EncodeDate(ano, mes, 1);
    e.fim = std::floor(EndOfTheMonth(e.inicio));
  } else if (indApuracao == niaAnual) {
    e.inicio = EncodeDate(ano, 1, 1);
    e.fim = EncodeDate(ano, 12, 31);
  } else {
    throw Exception("Indicador de apuração do eSocial inválido: " + std::to_string(indApuracao) +
                    " (1 mensal, 2 anual)");
  }
  auto ds =
      ExecutarSQL("ESocialTransacao01",
                  VarArrayOf({empresa, Variant::FromDate(e.inicio), Variant::FromDate(e.fim), indApuracao}));
  // Closed needs a closing row with no reopening counted. Without a row the period is open and
  // transacaoFechamento stays 0.
  if (!ds->Eof() && ds->FieldByName("QTDREABERTURA")->AsInteger() == 0) {
    e.fechado = true;
    e.transacaoFechamento = ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
  }
  return e;
}

bool TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(int empresa, TDateTime data, int indApuracao, bool) {
  return !EstadoPeriodoApuracao(empresa, data, indApuracao).fechado;
}

bool TneSocialUtil::VerificarPeriodoApuracaoESocialFechado(int empresa, TDateTime data, int indApuracao) {
  return EstadoPeriodoApuracao(empresa, data, indApuracao).fechado;
}

void TneSocialUtil::ValidarPeriodoApuracaoeSocial(int empresa, TDateTime data, int indApuracao, bool, int,
                                                  int, std::string_view) {
  const TEstadoPeriodoeSocial e = EstadoPeriodoApuracao(empresa, data, indApuracao);
  if (!e.fechado) return;
  const std::string periodo = indApuracao == niaAnual
                                  ? "do ano " + FormatDateTime("yyyy", e.inicio)
                                  : "da competência " + FormatDateTime("mm/yyyy", e.inicio);
  throw Exception("O período de apuração do eSocial " + periodo + " da empresa " + std::to_string(empresa) +
                  " está fechado (S-1299 enviado). Para alterá-lo é preciso reabrir o período (S-1298).");
}

std::string ComandoReaberturaApuracaoeSocial(const std::vector<int>& empresas, TDateTime compet,
                                             int indApuracao) {
  std::string lista;
  for (int e : empresas) lista += (lista.empty() ? "" : ";") + std::to_string(e);
  // Companies 1 and 2 give "pEmpresas=1;2" with the quotes around the whole argument; a single
  // company goes without quotes.
  const std::string pEmpresas = empresas.size() > 1 ? "\"pEmpresas=" + lista + "\"" : "pEmpresas=" + lista;
  return "TnMoxDPeSocialGerarEventosAberturaFechamento pTipoEvento=1 pCompetIni=" +
         FormatDateTime("mm/yyyy", compet) +
         " pEventoInicialPeriodico=" + (indApuracao == niaAnual ? "12982" : "12981") + " " + pEmpresas;
}

int TneSocialUtil::IdadeObrigatoriaCPFDependente(int) { return 8; }

}  // namespace pl
