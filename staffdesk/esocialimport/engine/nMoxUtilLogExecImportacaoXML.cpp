#include "staffdesk/esocialimport/engine/nMoxUtilLogExecImportacaoXML.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"

namespace staffdesk {

namespace fs = std::filesystem;

namespace {

pl::Variant Lista(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

// Runs `f` in transaction 1; a failure is rolled back and swallowed.
template <class F>
void EmTransacaoSilenciosa(F&& f) {
  try {
    pl::TTransacao t(pl::nDMConexao(), 1);
    f();
    t.Commit();
  } catch (const std::exception&) {
  }
}

}  // namespace

TnMoxUtilLogExecImportacaoXML::TnMoxUtilLogExecImportacaoXML(int codigoEmpresa, pl::TDateTime dataExec, int sequencia)
    : empresa_(codigoEmpresa), data_(std::floor(dataExec)), sequencia_(sequencia) {}

int TnMoxUtilLogExecImportacaoXML::ProximaSequencia(int codigoEmpresa, pl::TDateTime dataExec) {
  auto ds = pl::ExecutarSQL(
      "SELECT MAX(SEQUENCIA) AS ULTIMA FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :E AND DATAEXEC = :D",
      Lista({codigoEmpresa, pl::Variant::FromDate(std::floor(dataExec))}));
  return (ds->Eof() ? 0 : ds->FieldByName("ULTIMA")->AsInteger()) + 1;
}

void TnMoxUtilLogExecImportacaoXML::InsereLogExecImportacaoXML(pl::TDateTime dataHoraIni) {
  ValidaQtdLogEmpresa();
  EmTransacaoSilenciosa([&] {
    pl::ExecutarSQLDireto(
        "INSERT INTO LOGEXECIMPORTACAOXML  (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, DATAHORAINI)VALUES  (:E, :D, :S, :I)",
        Lista({empresa_, pl::Variant::FromDate(data_), sequencia_, pl::Variant::FromDate(dataHoraIni)}));
  });
}

void TnMoxUtilLogExecImportacaoXML::ValidaQtdLogEmpresa() {
  auto ds = pl::ExecutarSQL("SELECT COUNT(SEQUENCIA) AS QTD FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :E",
                            pl::Variant(empresa_));
  const int qtd = ds->FieldByName("QTD")->AsInteger();
  if (qtd >= 3) DeletaLogAntigo(qtd - 3);
}

void TnMoxUtilLogExecImportacaoXML::DeletaLogAntigo(int qtdLogDeletar) {
  if (qtdLogDeletar == 0) qtdLogDeletar = 1;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, DATAEXEC, SEQUENCIA  FROM LOGEXECIMPORTACAOXML WHERE CODIGOEMPRESA = :E ORDER BY "
      "CODIGOEMPRESA, DATAEXEC, SEQUENCIA",
      pl::Variant(empresa_));
  int n = 0;
  for (ds->First(); !ds->Eof() && n < qtdLogDeletar; ds->Next(), ++n) {
    const pl::Variant chave = Lista({empresa_, pl::Variant::FromDate(ds->FieldByName("DATAEXEC")->AsDateTime()),
                                     ds->FieldByName("SEQUENCIA")->AsInteger()});
    EmTransacaoSilenciosa([&] {
      const char* const condicao = " WHERE CODIGOEMPRESA = :E   AND DATAEXEC      = :D   AND SEQUENCIA     = :S";
      pl::ExecutarSQLDireto(std::string("DELETE FROM LOGEXECIMPORTACAOXMLMSG") + condicao, chave);
      pl::ExecutarSQLDireto(std::string("DELETE FROM LOGEXECIMPORTACAOXMLARQUIVO") + condicao, chave);
      pl::ExecutarSQLDireto(std::string("DELETE FROM LOGEXECIMPORTACAOXML") + condicao, chave);
    });
  }
}

void TnMoxUtilLogExecImportacaoXML::InsereLogExecImportacaoXMLMsg(const std::string& nomeArquivo,
                                                                  const std::string& evento,
                                                                  const std::string& mensagem) {
  EmTransacaoSilenciosa([&] {
    pl::ExecutarSQLDireto(
        "INSERT INTO LOGEXECIMPORTACAOXMLMSG  (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, NOMEARQUIVO, EVENTO, "
        "MENSAGEM)VALUES  (:E, :D, :S, :N, :EV, :M)",
        Lista({empresa_, pl::Variant::FromDate(data_), sequencia_, nomeArquivo, evento, mensagem}));
  });
}

void TnMoxUtilLogExecImportacaoXML::AtualizaFinalLogExecImportacaoXML(pl::TDateTime dataHoraFim,
                                                                      int qtdArquivosLidos) {
  int arquivosComErro = 0;
  try {
    auto ds = pl::ExecutarSQL(
        "SELECT COUNT(DISTINCT COALESCE(NOMEARQUIVO, '')) AS QTD FROM LOGEXECIMPORTACAOXMLMSG WHERE CODIGOEMPRESA  = "
        ":E AND DATAEXEC  = :D AND SEQUENCIA = :S",
        Lista({empresa_, pl::Variant::FromDate(data_), sequencia_}));
    arquivosComErro = ds->FieldByName("QTD")->AsInteger();
  } catch (const std::exception&) {
    return;
  }
  const int importados = std::max(0, qtdArquivosLidos - arquivosComErro);
  EmTransacaoSilenciosa([&] {
    pl::ExecutarSQLDireto(
        "UPDATE LOGEXECIMPORTACAOXML   SET DATAHORAFIM           = :F     , QTDARQUIVOSIMPORTADOS = :I     , "
        "QTDARQUIVOSERROS      = :X WHERE CODIGOEMPRESA = :E   AND DATAEXEC      = :D   AND SEQUENCIA     = :S",
        Lista({pl::Variant::FromDate(dataHoraFim), importados, arquivosComErro, empresa_,
               pl::Variant::FromDate(data_), sequencia_}));
  });
}

void TnMoxUtilLogExecImportacaoXML::InsereLogExecImportacaoXMLArq(const std::string& diretorioArquivo) {
  if (diretorioArquivo.empty()) return;
  EmTransacaoSilenciosa([&] {
    const std::string bytes = pl::LerArquivo(diretorioArquivo);
    pl::TParams p;
    p.Add("pCODIGOEMPRESA").SetAsInteger(empresa_);
    p.Add("pDATAEXEC").SetAsDate(data_);
    p.Add("pSEQUENCIA").SetAsInteger(sequencia_);
    p.Add("pARQUIVOERRO", pl::ftBlob).SetValue(pl::Variant(bytes));
    pl::ExecutarSQLDireto(
        "INSERT INTO LOGEXECIMPORTACAOXMLARQUIVO  (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, ARQUIVOERRO)VALUES  "
        "(:pCODIGOEMPRESA, :pDATAEXEC, :pSEQUENCIA, :pARQUIVOERRO)",
        p);
  });
}

std::string TnMoxUtilLogExecImportacaoXML::BaixarArquivoZIPErro(const std::string& diretorio) const {
  auto ds = pl::ExecutarSQL(
      "SELECT ARQUIVOERRO  FROM LOGEXECIMPORTACAOXMLARQUIVO WHERE CODIGOEMPRESA = :E   AND DATAEXEC = :D   AND "
      "SEQUENCIA = :S",
      Lista({empresa_, pl::Variant::FromDate(data_), sequencia_}));
  const fs::path pasta(pl::NormalizarCaminho(diretorio));
  fs::path alvo = pasta / "ErrosImportacao.zip";
  for (int i = 1; fs::exists(alvo); ++i) alvo = pasta / (alvo.stem().string() + "_" + std::to_string(i) + ".zip");
  pl::CriarPasta(pasta.string());
  const std::string bytes = ds->Eof() ? std::string() : ds->FieldByName("ARQUIVOERRO")->AsString();
  pl::GravarConteudoEmArquivo(alvo.string(), bytes);
  return alvo.string();
}

}  // namespace staffdesk
