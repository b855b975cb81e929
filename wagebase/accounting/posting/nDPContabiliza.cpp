#include "wagebase/accounting/posting/nDPContabiliza.h"

#include <cmath>

#include "platform/core/Rounding.h"
#include "platform/db/ExecutarSQL.h"

using namespace pl;

bool ControleContabil::HistoricoExiste(int codigoHist) {
  return !ExecutarSQL("SELECT CODIGOHISTCTB FROM HISTORICOCTB WHERE CODIGOHISTCTB = :H", VarArrayOf({codigoHist}))
              ->IsEmpty();
}

bool ControleContabil::ContaValida(int codigoEmpresa, std::int64_t conta) {
  return !ExecutarSQL(
              "SELECT P.CONTACTB FROM PLANOESPEC P WHERE P.CONTACTB = :C AND P.CODIGOEMPRESA = "
              "COALESCE((SELECT CFG.CODIGOEMPCTB FROM CFGEMPRESAMOX CFG WHERE CFG.CODIGOEMPRESA = :E), :E2)",
              VarArrayOf({conta, codigoEmpresa, codigoEmpresa}))
              ->IsEmpty();
}

void TnControleTransacao::SetCodigoEmpresa(int codigoEmpresa) {
  if (codigoEmpresa != empresa_) ZerarCache();
  empresa_ = codigoEmpresa;
}

std::int64_t TnControleTransacao::PegarProximo() { return PegarProximaTransacao(empresa_, -1, -1); }

std::int64_t PegarProximaTransacao(int codigoEmpresa, int, int) {
  if (ExecutarSQLDireto("UPDATE TRANSACAOCTB SET ULTIMATRANSACAO = COALESCE(ULTIMATRANSACAO, 0) + 1"
                        " WHERE CODIGOEMPRESA = :E",
                        VarArrayOf({codigoEmpresa})) == 0)
    ExecutarSQLDireto("INSERT INTO TRANSACAOCTB (CODIGOEMPRESA, ULTIMATRANSACAO) VALUES (:E, 1)",
                      VarArrayOf({codigoEmpresa}));
  return ExecutarSQL("SELECT ULTIMATRANSACAO FROM TRANSACAOCTB WHERE CODIGOEMPRESA = :E",
                     VarArrayOf({codigoEmpresa}))
      ->Fields(0)
      ->AsLargeInt();
}

void TnDPContabiliza::Inicializar() {
  QtdeLctoCtbGerado = QtdeLctoGerGerado = 0;
  TemErro = false;
  MensagemErro.clear();
  Diferenca = 0;
  FSeq = 0;
}

void TnDPContabiliza::LimparLcto() {
  FLctos.clear();
  FLctosGer.clear();
}

void TnDPContabiliza::InserirLcto(const TnRecLctoCtb& r, bool) { FLctos.push_back(r); }
void TnDPContabiliza::InserirLctoGer(const TnRecLctoGer& r) { FLctosGer.push_back(r); }

void TnDPContabiliza::RegistrarErro(const std::string& chaveOrigem, const std::string& mensagem) {
  FErros.push_back({chaveOrigem, mensagem});
}

bool TnDPContabiliza::ChecarDiferencaLcto() {
  double deb = 0, cred = 0;
  for (const auto& l : FLctos) {
    if (l.ContaDeb != 0) deb += l.Valor;
    if (l.ContaCred != 0) cred += l.Valor;
  }
  Diferenca = RoundValor(deb - cred, 2);
  return Diferenca == 0;
}

void TnDPContabiliza::GravarLctoDB() {
  if (!FGravarLctoCtb || !FContabilizar) return;
  const std::string chave = GetChaveOrigem();
  ExecutarSQLDireto("DELETE FROM LCTOGER WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM = :C",
                    VarArrayOf({FCodigoEmpresa, chave}));
  ExecutarSQLDireto("DELETE FROM LCTOCTB WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM = :C",
                    VarArrayOf({FCodigoEmpresa, chave}));
  for (const auto& l : FLctos)
    ExecutarSQLDireto(
        "INSERT INTO LCTOCTB (CODIGOEMPRESA, CHAVEORIGEM, SEQ, CODIGOESTAB, DATALCTOCTB, CODIGOORIGEM, CONTACTBDEB,"
        " CONTACTBCRED, CODIGOHIST, COMPLHIST, VALORLCTOCTB, TRANSACAO)"
        " VALUES (:E, :C, :S, :F, :D, :O, :DB, :CR, :H, :CH, :V, :T)",
        VarArrayOf({l.CodigoEmpresa, l.ChaveOrigem, l.Seq, l.CodigoEstab, Variant::FromDate(l.DataLcto),
                    l.CodigoOrigem, static_cast<std::int64_t>(std::llround(l.ContaDeb)),
                    static_cast<std::int64_t>(std::llround(l.ContaCred)), l.CodigoHist, l.ComplHist,
                    RoundValor(l.Valor, 2), static_cast<std::int64_t>(std::llround(l.Transacao))}));
  int item = 0, seqAnterior = -1;
  for (const auto& g : FLctosGer) {
    item = g.Seq == seqAnterior ? item + 1 : 1;
    seqAnterior = g.Seq;
    ExecutarSQLDireto(
        "INSERT INTO LCTOGER (CODIGOEMPRESA, CHAVEORIGEM, SEQ, ITEM, CODIGOGERENCIAL, NATURLCTO, VALORLCTOGER)"
        " VALUES (:E, :C, :S, :I, :G, :N, :V)",
        VarArrayOf({g.CodigoEmpresa, g.ChaveOrigem, g.Seq, item, static_cast<std::int64_t>(std::llround(g.CodigoGerencial)),
                    g.NaturLcto, RoundValor(g.Valor, 2)}));
  }
  QtdeLctoCtbGerado = static_cast<int>(FLctos.size());
  QtdeLctoGerGerado = static_cast<int>(FLctosGer.size());
}
