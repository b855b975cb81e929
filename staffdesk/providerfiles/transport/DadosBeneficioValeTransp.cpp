/*
 * Turns the voucher days of a period into a text order with one line for each grouped query row.
 * The inputs become SQL filters, the query sums the passes, and two callbacks feed the generator
 * from the same cursor: one fills the line, the other advances. Employees left out for lack of a
 * card, or whose balance exceeds the passes, leave a notice in FAvisos. The inputs must be set
 * before the call, and the path of the file is known only after it succeeds.
 */
#include "staffdesk/providerfiles/transport/DadosBeneficioValeTransp.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/TipoMensagem.h"
#include "staffdesk/providerfiles/transport/BaseDiasValeTransporte.h"

TnDadosBeneficioValeTransp::TnDadosBeneficioValeTransp() : FAvisos(std::make_unique<pl::TnAviso>()) {}
TnDadosBeneficioValeTransp::~TnDadosBeneficioValeTransp() = default;

void TnDadosBeneficioValeTransp::ExecutarArquivo() {
  // Cleared first and set again on the last line, so an empty result or an exception never leaves
  // the path of an earlier run.
  FEnderecoArquivo.clear();
  const std::string filtro = pl::FilterInterval("QVT.CODIGOEMPRESA", pl::Trim(Empresas)) +
                             pl::FilterInterval("FL.CODIGOESTAB", pl::Trim(Filial)) +
                             pl::FilterInterval("QVT.CODIGOFUNCCONTR", pl::Trim(CodigoFuncContr)) +
                             pl::FilterInterval("OEMP.CODIGOOUTEMP", pl::Trim(OutraEmpresa)) +
                             pl::FilterInterval("EVTD.CODIGOESCVT", pl::Trim(EscalaVT));
  // SALDOCARTAO is a grouping column and not part of the SUM, so a balance is subtracted once from
  // the group's total, not once for each day. The two dates are passed start first.
  auto cur = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.NOMEFUNC, FC.NUMEROCARTAOVT, QVT.SALDOCARTAO, "
      "SUM(QVTD.QTDEPASSE * QVTD.VALORPASSE) AS VALORTOTAL" +
          vt::FromDiasValeTransporte(true, "", filtro) +
          " GROUP BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.NOMEFUNC, FC.NUMEROCARTAOVT, "
          "QVT.SALDOCARTAO ORDER BY FP.NOMEFUNC, FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(DataInicial), pl::Variant::FromDate(DataFinal)}));
  if (cur->IsEmpty()) {
    FAvisos->AddTituloMensagem("Não existe informação para gerar o arquivo!", pl::ntMsgAviso);
    return;
  }
  const std::string pasta = pl::IncluirBarraFinal(pl::Trim(PastaDestino));
  const std::string nome = "PedidoSPTrans_" + pl::FormatDateTime("ddmmyyyy", DataPedido) + ".txt";
  pl::TGeneratorFile g;
  g.SetPath(pasta);
  g.SetFileName(nome);
  g.SetSeparator(";");
  pl::TRecord* r = g.GetRecords().CreateRecord("SPTrans");
  // The fields that identify the employee or carry money are set to refuse excess, since a
  // shortened contract, CPF, card or value would be a different one; NOME is left without that
  // setting.
  r->CreateFieldToString("CONTRATO", 10, '\0')->SetRecusarExcesso(true);
  r->CreateFieldToString("CPF", 11, '\0')->SetRecusarExcesso(true);
  r->CreateFieldToString("NOME", 100, '\0');
  r->CreateFieldToString("CARTAO", 20, '\0')->SetRecusarExcesso(true);
  r->CreateFieldToString("VALOR", 12, '\0')->SetRecusarExcesso(true);
  auto texto = [&cur](const char* c) {
    pl::TField* f = cur->FieldByName(c);
    return f->IsNull() ? std::string() : f->AsString();
  };
  auto valor = [&cur](const char* c) {
    pl::TField* f = cur->FieldByName(c);
    return f->IsNull() ? 0.0 : f->AsFloat();
  };
  // The callbacks capture the locals by reference, which holds because g.Execute() runs before
  // this method returns.
  r->SetOnNeedData([&](pl::TFilerFile*, pl::TRecord* rec, bool& pular) {
    const std::string quem = "Funcionário " + texto("CODIGOFUNCCONTR") + " - " + texto("NOMEFUNC");
    const std::string cartao = pl::Trim(texto("NUMEROCARTAOVT"));
    if (cartao.empty() && !IncluirSemCartao) {
      FAvisos->AddTituloMensagem(quem + ": sem número do cartão VT; não entra no pedido.", pl::ntMsgAviso);
      pular = true;
      return;
    }
    // Both amounts are rounded to whole cents before subtracting, which avoids floating-point
    // residue. Passes of 52.30 and a balance of 10.20 give 5230 - 1020 = 4210, written as 42.10; a
    // balance of 60.00 gives -770, which adds a notice and writes zero.
    const long long c = std::llround(valor("VALORTOTAL") * 100.0) - std::llround(valor("SALDOCARTAO") * 100.0);
    if (c < 0)
      FAvisos->AddTituloMensagem(quem + ": o saldo do cartão (" + pl::FormatFloat("#####0.00", valor("SALDOCARTAO")) +
                                     ") cobre o valor pedido (" + pl::FormatFloat("#####0.00", valor("VALORTOTAL")) +
                                     "); valor do pedido 0,00.",
                                 pl::ntMsgAviso);
    rec->FieldByName("CONTRATO")->SetAsString(texto("CODIGOFUNCCONTR"));
    rec->FieldByName("CPF")->SetAsString(pl::LimparStrToInteger(texto("CPFFUNC")));
    rec->FieldByName("NOME")->SetAsString(texto("NOMEFUNC"));
    rec->FieldByName("CARTAO")->SetAsString(cartao);
    rec->FieldByName("VALOR")->SetAsString(pl::FormatFloat("0.00", c < 0 ? 0.0 : static_cast<double>(c) / 100.0));
  });
  r->SetOnNextRecord([&](pl::TFilerFile*, pl::TRecord*, bool& mais) {
    cur->Next();
    mais = !cur->Eof();
  });
  cur->First();
  g.Execute();
  FEnderecoArquivo = pasta + nome;
}
