/*
 * Totals accounting entries by group, branch and cost centre, then writes the totals as a text
 * file of nested FLP, FLPFIL, FLPUNI and FLPCEN records. The constructor names the file, sums the
 * entries and declares the records. Executar then lets the generator drive the callbacks: a
 * Processa method fills a line from the current group and branch, a MoreData method steps to the
 * next one. Both share the ix indexes and the FDadosEmpresa and FDadosFilial pointers, which
 * AntesExecutar must set before the walk starts.
 */
#include "wagebase/accounting/files/nMoxOGerarArqTxtCtbAvacorp.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

TnMoxArquivoAvaCorp::TnMoxArquivoAvaCorp(TContabiliza* ctb, int codigoEmpresa, pl::TDateTime dataLcto,
                                         std::string path)
    : FCtb(ctb), FDataLcto(dataLcto), FPath(std::move(path)), FCodigoEmpresa(codigoEmpresa) {
  if (!FCtb || FCtb->Count() == 0) throw pl::Exception("Não há dados a gerar!");
  ConfigurarGerador();
  CriarDicionarios();
  // Every entry cancelled: nothing to write either.
  if (FListaEmpresa.empty()) throw pl::Exception("Não há dados a gerar!");
  CriarRecords();
}

TnMoxArquivoAvaCorp::~TnMoxArquivoAvaCorp() = default;

void TnMoxArquivoAvaCorp::ConfigurarGerador() {
  FGeneratorFile = std::make_unique<pl::TGeneratorFile>();
  FGeneratorFile->SetPath(FPath);
  // Company 12 with a run date in March 2024 gives AvaCorp_0012_03_2024.txt. The company is the
  // constructor's argument; the groups use the code found in each entry.
  FGeneratorFile->SetFileName("AvaCorp_" + pl::FormatFloat("0000", FCodigoEmpresa) + "_" +
                              pl::FormatDateTime("MM_YYYY", FDataLcto) + ".txt");
  FGeneratorFile->SetSeparator("");
}

// One pass builds all three levels. Company 1, debit 100, credit 200 with 10.00 in branch 1 and
// 5.50 in branch 2 gives one group of 15.50 holding branches of 10.00 and 5.50. Groups are listed
// as their first entry turns up, so the file follows the container's order, not the key order of
// the maps.
void TnMoxArquivoAvaCorp::CriarDicionarios() {
  for (int i = 0; i < FCtb->Count(); ++i) {
    const TContabilizaLctCtb& e = FCtb->GetLctCtb(i);
    if (e.Chave == "Continua") continue;
    const int emp = e.CodigoEmpresa, estab = e.CodigoEstab;
    const int deb = static_cast<int>(e.ContaDebito), cre = static_cast<int>(e.ContaCredito);
    // Entries of another date (the bank lines, paid later) are a group of
    // their own, dated by it.
    const double data = e.DataLcto;
    // Indexing the map inserts an empty pointer for a new key, and the test below fills it once.
    // The lists take the raw address, which stays valid because the map owns the object on the
    // heap.
    auto& grupo = FDadosDicionaryEmpresa[{emp, deb, cre, data}];
    if (!grupo) {
      grupo = std::make_unique<TDadosEmpresa>();
      grupo->CodigoEmpresa = emp;
      grupo->ContaDebito = deb;
      grupo->ContaCredito = cre;
      // The first entry's text stands for the whole group; later entries add their value but not
      // their text.
      grupo->Historico = e.ComplHist;
      grupo->Data = e.DataLcto;
      FListaEmpresa.push_back(grupo.get());
    }
    auto& filial = FDadosDicionaryFilial[{deb, cre, emp, estab, data}];
    if (!filial) {
      filial = std::make_unique<TDadosFilial>();
      filial->CodigoEmpresa = emp;
      filial->CodigoEstab = estab;
      filial->ContaDebito = deb;
      filial->ContaCredito = cre;
      // The branch key contains the whole group key, so a branch is linked to exactly one group,
      // and no group is left without a branch.
      grupo->ListaFilial.push_back(filial.get());
    }
    grupo->Valor += e.ValorLcto;
    filial->Valor += e.ValorLcto;
    for (int j = 0; j < e.GetLctGerCount(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      // Credit comes before debit in this key, unlike the two above. Both are int, so a lookup in
      // the other order would compile and miss.
      auto& cc = FDadosDicionaryGerencial[{emp, estab, cre, deb, g.CodigoCentroCusto, data}];
      if (!cc) {
        cc = std::make_unique<TDadosGerencial>();
        cc->CodigoEmpresa = emp;
        cc->CodigoEstab = estab;
        cc->ContaDebito = deb;
        cc->ContaCredito = cre;
        cc->CodigoCentroCusto = g.CodigoCentroCusto;
        filial->ListaGer.push_back(cc.get());
      }
      cc->Valor += g.ValorLcto;
    }
  }
}

// Each record is created inside the one above it, which gives the nesting group, branch, unit,
// cost centre. The callbacks capture this, so the records must not run after the object is gone.
void TnMoxArquivoAvaCorp::CriarRecords() {
  auto tipo = [](pl::TRecord* r, int largura) { r->CreateFieldToString("TipoRegistro", largura, '\0'); };
  auto num = [](pl::TRecord* r, const char* nome, int largura, int dec = 0) {
    r->CreateFieldToNumeric(nome, largura, dec, true, "");
  };
  FRecordEmpresa = FGeneratorFile->GetRecords().CreateRecord("FLP");
  tipo(FRecordEmpresa, 3);
  num(FRecordEmpresa, "Sequenciador", 5);
  FRecordEmpresa->CreateFieldToDate("DataLancamento", "ddmmyyyy", 8, true);
  num(FRecordEmpresa, "CodigoReduzidoConta", 5);
  num(FRecordEmpresa, "Valor", 15, 2);
  FRecordEmpresa->CreateFieldToString("TipoDebito", 1, '\0');
  FRecordEmpresa->CreateFieldToString("DescricaoConta", 50, ' ');
  FRecordEmpresa->CreateFieldToString("Historico", 999, ' ');
  FRecordEmpresa->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool&) { ProcessaRecordEmpresa(r); });
  FRecordEmpresa->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& m) { MoreDataEmpresa(m); });

  FRecordFilial = FRecordEmpresa->GetRecords().CreateRecord("FLPFIL");
  tipo(FRecordFilial, 6);
  num(FRecordFilial, "Sequenciador", 5);
  num(FRecordFilial, "Filial", 3);
  num(FRecordFilial, "Valor", 15, 2);
  FRecordFilial->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool&) { ProcessaRecordFilial(r); });
  FRecordFilial->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& m) { MoreDataFilial(m); });

  FRecordUnidade = FRecordFilial->GetRecords().CreateRecord("FLPUNI");
  tipo(FRecordUnidade, 6);
  num(FRecordUnidade, "Sequenciador", 5);
  num(FRecordUnidade, "Filial", 3);
  num(FRecordUnidade, "Unidade", 3);
  num(FRecordUnidade, "Valor", 15, 2);
  FRecordUnidade->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* r, bool&) { ProcessaRecordUnidade(r); });
  // A branch has a single unit line, so there is never a second pass.
  FRecordUnidade->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& m) { m = false; });

  FRecordCentroCusto = FRecordUnidade->GetRecords().CreateRecord("FLPCEN");
  tipo(FRecordCentroCusto, 6);
  num(FRecordCentroCusto, "Sequenciador", 5);
  num(FRecordCentroCusto, "Filial", 3);
  num(FRecordCentroCusto, "Unidade", 3);
  num(FRecordCentroCusto, "CentroCusto", 5);
  num(FRecordCentroCusto, "Valor", 15, 2);
  FRecordCentroCusto->SetOnProcess(
      [this](pl::TFilerFile*, pl::TRecord* r, bool& skip) { ProcessaRecordCentroCusto(r, skip); });
  FRecordCentroCusto->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& m) { MoreDataCentroCusto(m); });
}

void TnMoxArquivoAvaCorp::Executar() {
  AntesExecutar();
  try {
    FGeneratorFile->Execute();
  } catch (const pl::ECampoNaoCabe& e) {
    // Only a value that does not fit its field is caught here, to name the group being written;
    // other exceptions pass unchanged.
    std::string msg = std::string("Leiaute AvaCorp: ") + e.what();
    if (FDadosEmpresa)
      msg += ", no grupo da empresa " + std::to_string(FDadosEmpresa->CodigoEmpresa) + " (conta débito " +
             std::to_string(FDadosEmpresa->ContaDebito) + ", conta crédito " +
             std::to_string(FDadosEmpresa->ContaCredito) + ")";
    throw pl::Exception(msg + ".");
  }
}

// Puts the walk back at the first group and branch, so each run numbers its lines from 1. The
// front calls rely on the constructor, which refuses an empty list, and on CriarDicionarios, which
// gives every group a branch.
void TnMoxArquivoAvaCorp::AntesExecutar() {
  FCodigoSeqEmpresa = FCodigoSeqFilial = FCodigoSeqUnidade = FCodigoSeqCentroCusto = 0;
  ixEmp = ixEstab = ixGer = 0;
  FDadosEmpresa = FListaEmpresa.front();
  FDadosFilial = FDadosEmpresa->ListaFilial.front();
}

void TnMoxArquivoAvaCorp::ProcessaRecordEmpresa(pl::TRecord* rec) {
  FCodigoSeqEmpresa += 1;
  auto f = [rec](const char* n) { return rec->FieldByName(n); };
  f("TipoRegistro")->SetAsString("FLP");
  f("Sequenciador")->SetAsInteger(FCodigoSeqEmpresa);
  f("DataLancamento")->SetAsDateTime(FDadosEmpresa->Data > 0 ? FDadosEmpresa->Data : FDataLcto);
  // The debit account wins when both are set. With debit 0 and credit 210 the line carries 210 and
  // type C; with debit 100 and credit 210 it carries 100 and D.
  f("CodigoReduzidoConta")->SetAsInteger(FDadosEmpresa->ContaDebito > 0 ? FDadosEmpresa->ContaDebito
                                                                        : FDadosEmpresa->ContaCredito);
  f("Valor")->SetAsFloat(FDadosEmpresa->Valor);
  f("TipoDebito")->SetAsString(FDadosEmpresa->ContaDebito > 0 ? "D" : "C");
  f("DescricaoConta")->SetAsString("");
  f("Historico")->SetAsString(FDadosEmpresa->Historico);
}

void TnMoxArquivoAvaCorp::ProcessaRecordFilial(pl::TRecord* rec) {
  FCodigoSeqFilial += 1;
  rec->FieldByName("TipoRegistro")->SetAsString("FLPFIL");
  rec->FieldByName("Sequenciador")->SetAsInteger(FCodigoSeqFilial);
  rec->FieldByName("Filial")->SetAsInteger(FDadosFilial->CodigoEstab);
  rec->FieldByName("Valor")->SetAsFloat(FDadosFilial->Valor);
}

void TnMoxArquivoAvaCorp::ProcessaRecordUnidade(pl::TRecord* rec) {
  FCodigoSeqUnidade += 1;
  rec->FieldByName("TipoRegistro")->SetAsString("FLPUNI");
  rec->FieldByName("Sequenciador")->SetAsInteger(FCodigoSeqUnidade);
  rec->FieldByName("Filial")->SetAsInteger(FDadosFilial->CodigoEstab);
  rec->FieldByName("Unidade")->SetAsInteger(1);
  rec->FieldByName("Valor")->SetAsFloat(FDadosFilial->Valor);
}

void TnMoxArquivoAvaCorp::ProcessaRecordCentroCusto(pl::TRecord* rec, bool& skip) {
  // A branch without cost centres gives no line. Leaving before the counter moves keeps the
  // numbering without gaps and avoids indexing an empty list.
  if (FDadosFilial->ListaGer.empty()) {
    skip = true;
    return;
  }
  FCodigoSeqCentroCusto += 1;
  const TDadosGerencial* g = FDadosFilial->ListaGer[static_cast<std::size_t>(ixGer)];
  rec->FieldByName("TipoRegistro")->SetAsString("FLPCEN");
  rec->FieldByName("Sequenciador")->SetAsInteger(FCodigoSeqCentroCusto);
  rec->FieldByName("Filial")->SetAsInteger(FDadosFilial->CodigoEstab);
  rec->FieldByName("Unidade")->SetAsInteger(1);
  rec->FieldByName("CentroCusto")->SetAsFloat(g->CodigoCentroCusto);
  rec->FieldByName("Valor")->SetAsFloat(g->Valor);
}

// Goes back to 0 after the last cost centre, so that the next branch starts at its first one. With
// an empty list the index becomes 1, the test fails and it returns to 0.
void TnMoxArquivoAvaCorp::MoreDataCentroCusto(bool& more) {
  ixGer += 1;
  const int n = static_cast<int>(FDadosFilial->ListaGer.size());
  more = ixGer < n;
  if (!more) ixGer = 0;
}

void TnMoxArquivoAvaCorp::MoreDataFilial(bool& more) {
  ixEstab += 1;
  const int n = static_cast<int>(FDadosEmpresa->ListaFilial.size());
  more = ixEstab < n;
  if (more)
    FDadosFilial = FDadosEmpresa->ListaFilial[static_cast<std::size_t>(ixEstab)];
  else
    ixEstab = 0;
}

void TnMoxArquivoAvaCorp::MoreDataEmpresa(bool& more) {
  // Branch, unit and cost-centre numbers restart in each group, while the group number runs on
  // through the file.
  FCodigoSeqFilial = FCodigoSeqUnidade = FCodigoSeqCentroCusto = 0;
  ixEmp += 1;
  more = ixEmp < static_cast<int>(FListaEmpresa.size());
  if (more) {
    FDadosEmpresa = FListaEmpresa[static_cast<std::size_t>(ixEmp)];
    // ixEstab is 0 at this point because MoreDataFilial clears it after a group's last branch.
    FDadosFilial = FDadosEmpresa->ListaFilial[static_cast<std::size_t>(ixEstab)];
  }
}
