/*
 * Rewrites the 9062 service rows of third-party payments from their tax charges for one period and
 * a set of companies. ExecutarAtualizacao loads two cursors, one of charges and one of stored
 * service rows, sums the charges per payment in memory, then queues a delete and an insert for
 * each payment in one transaction. The SQL comes from the shared table of texts, so the values
 * given to Format must keep the order of its placeholders. The cursors are released whether the
 * run succeeds or throws.
 */
#include "wagecore/employercontributions/nMoxOCalculoPatronalTerceiroServico.h"

#include <map>
#include <tuple>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SqlNulos.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Progresso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"

using namespace pl;

namespace {
constexpr int kServico9062 = 9062;
constexpr int kOrigemDadoImportado = 2;
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// TnClientDataSet, and unique_ptr needs the complete type to delete it.
TTerceiroPGTOServico::TTerceiroPGTOServico() = default;
TTerceiroPGTOServico::~TTerceiroPGTOServico() = default;

// A failure in loading or updating still releases both cursors before the exception goes on to the
// caller.
void TTerceiroPGTOServico::ExecutarAtualizacao() {
  try {
    CarregarCursores();
    AtualizarTerceiroPGTOServico();
  } catch (...) {
    DestruirCursores();
    throw;
  }
  DestruirCursores();
}

void TTerceiroPGTOServico::CarregarCursores() {
  if (FProgresso)
    FProgresso->ConfigurarProgressoParcial(1, "Buscando Cursores para atualização da TerceiroPGTOServico");
  // Both cursors take the same company filter and the same date, so the stored rows searched later
  // belong to the same companies and period as the charges.
  const std::string filtro = FilterInterval("CODIGOEMPRESA", Trim(Empresas));
  const Variant compet = Variant::FromDate(DateOf(Compet));
  FCDSTerceiroPGTOEncargos = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLTerceiroPGTOEncargos(), {filtro}), compet);
  FCDSTerceiroPGTOServico = ExecutarSQL(Format(SQLCalculoPatronal().GetSQLTerceiroPGTOServico(), {filtro}), compet);
  if (FProgresso) FProgresso->IncProgressoParcial();
}

void TTerceiroPGTOServico::DestruirCursores() {
  DestruirSQL(FCDSTerceiroPGTOEncargos);
  DestruirSQL(FCDSTerceiroPGTOServico);
}

std::string TTerceiroPGTOServico::PegarDeleteTerceiroPGTOServico(int empresa, int terceiro, TDateTime compet,
                                                                 int seq) {
  // The code 9062 is written in the SQL text itself, so a payment's rows of other services are
  // untouched.
  return Format(SQLCalculoPatronal().GetSQLDeleteTerceiroPGTOServico9062(),
                {InteiroParaSQL(empresa), InteiroParaSQL(terceiro), DataParaSQL(compet), InteiroParaSQL(seq)});
}

std::string TTerceiroPGTOServico::PegarInsertTerceiroPGTOServico(int empresa, int terceiro, TDateTime compet, int seq,
                                                                 int servico, const Variant& processo, double valor,
                                                                 const Variant& compensacaoSefip,
                                                                 const Variant& valorRetido) {
  // Without a connection the user code is 0, which lets the text be built with no database.
  const int usuario = nDMConexao() ? nDMConexao()->CodigoUsuario() : 0;
  // The twelve values fill %0 to %11 in the column order of the insert. A clear process becomes
  // NULL, while a clear compensation or withheld value becomes 0.
  return Format(SQLCalculoPatronal().GetSQLInsertTerceiroPGTOServico(),
                {InteiroParaSQL(empresa), InteiroParaSQL(terceiro), DataParaSQL(compet), InteiroParaSQL(seq),
                 InteiroParaSQL(servico),
                 processo.IsClear() ? std::string("NULL") : ValorParaSQL(processo, kTipoCampoInteiro),
                 ValorParaSQL(valor, kTipoCampoReal),
                 ValorParaSQL(compensacaoSefip.IsClear() ? Variant(0) : compensacaoSefip, kTipoCampoInteiro),
                 ValorParaSQL(valorRetido.IsClear() ? Variant(0.0) : valorRetido, kTipoCampoReal),
                 InteiroParaSQL(kOrigemDadoImportado), InteiroParaSQL(usuario),
                 ValorParaSQL(Variant::FromDate(Now()), kTipoCampoTimeStamp)});
}

void TTerceiroPGTOServico::AtualizarTerceiroPGTOServico() {
  if (!FCDSTerceiroPGTOEncargos || !FCDSTerceiroPGTOServico) return;
  // One 9062 row per payment with the sum of its 1138 charges; the process,
  // compensation and withheld value of a row already stored are kept.
  struct TPagamento {
    double Valor = 0;
    TDateTime Compet = 0;
  };
  // The key is company, third party and sequence, so charges of 100.00 and 20.50 with the same key
  // give one entry of 120.50.
  std::map<std::tuple<int, int, int>, TPagamento> pagamentos;
  auto& enc = *FCDSTerceiroPGTOEncargos;
  for (enc.First(); !enc.Eof(); enc.Next()) {
    auto& p = pagamentos[{enc.FieldByName("CODIGOEMPRESA")->AsInteger(), enc.FieldByName("CODIGOTERC")->AsInteger(),
                          enc.FieldByName("SEQ")->AsInteger()}];
    p.Valor += enc.FieldByName("VALOR")->AsFloat();
    // The library's text reads a single COMPETPERAPUR, so overwriting it with each charge leaves
    // the same date.
    p.Compet = DateOf(enc.FieldByName("COMPETPERAPUR")->AsDateTime());
  }
  auto& serv = *FCDSTerceiroPGTOServico;
  // FindKey below passes its values in this field order.
  serv.SetIndexFieldNames("CODIGOEMPRESA;CODIGOTERC;SEQ");
  TnDMConexao* con = nDMConexao();
  if (con == nullptr) throw Exception("Sem conexão com o banco de dados.");
  con->StartTransaction(1);
  try {
    TConvBlockCommand bloco(con, con->PegarTipoCon(), 0, {});
    if (FProgresso)
      FProgresso->ConfigurarProgressoParcial(static_cast<long long>(pagamentos.size()),
                                             "Atualizando TerceiroPGTOServico");
    // Only payments that have a charge are visited; a stored 9062 row without one is neither
    // deleted nor rewritten.
    for (const auto& [chave, p] : pagamentos) {
      const auto [empresa, terceiro, seq] = chave;
      Variant processo, compensacao, retido;
      // The delete must be queued before the insert, which has the same key. The three kept values
      // come from the cursor loaded earlier, and for a payment with no stored row they stay clear.
      if (serv.FindKey({empresa, terceiro, seq})) {
        bloco.AddCommand(PegarDeleteTerceiroPGTOServico(empresa, terceiro, p.Compet, seq));
        processo = serv.FieldByName("CODIGOPROCESSOJUDADM")->AsVariant();
        compensacao = serv.FieldByName("COMPENSACAOSEFIP")->AsVariant();
        retido = serv.FieldByName("VALORRETIDO")->AsVariant();
      }
      bloco.AddCommand(ArrumarIsNull(PegarInsertTerceiroPGTOServico(empresa, terceiro, p.Compet, seq, kServico9062,
                                                                    processo, p.Valor, compensacao, retido)));
      if (FProgresso) FProgresso->IncProgressoParcial();
    }
    // The queued commands must run before the commit; an exception here undoes the replacement of
    // every payment.
    bloco.ExecuteBlock();
    con->Commit(1);
  } catch (...) {
    con->RollBack(1);
    throw;
  }
}
