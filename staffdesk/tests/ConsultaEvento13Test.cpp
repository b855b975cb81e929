// The 13th-salary events query on Firebird, and its frame's colour rule.
#include "staffdesk/consultations/nMoxFrmConsultaEvento13.h"
#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace {

// Runs the shared query cases on Firebird by overriding Tipo, then checks the frame alone by
// posting detail rows into its in-memory table, with no query run.
class ConsultaEvento13Fb : public teste::CasosConsultaEvento13 {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTA_EVENTO_13(ConsultaEvento13Fb)

TEST(ConsultaEvento13Frame, DetailColoursAlternateOnEachChangeOfUsedEvent) {
  staffdesk::TnMoxFrmConsultaEvento13 fr;
  std::vector<int> cores;
  // Used events 10, 10, 12, 10 give text, text, dark blue, text: the colour flips only when the
  // event differs from the row before, so the second 10 keeps its colour and the last one flips
  // back.
  for (int evento : {10, 10, 12, 10}) {
    fr.MemTableEhDetEv.Append();
    fr.MemTableEhDetEv.FieldByName("CodigoFuncContr")->SetAsInteger(1);
    fr.MemTableEhDetEv.FieldByName("CodigoEvento")->SetAsInteger(300);
    fr.MemTableEhDetEv.FieldByName("CodigoEventoUtil")->SetAsInteger(evento);
    fr.PostarDetalhe();
    cores.push_back(fr.MemTableEhDetEv.FieldByName("Color")->AsInteger());
  }
  using F = staffdesk::TnMoxFrmConsultaEventoMedias;
  EXPECT_EQ(cores, (std::vector<int>{F::kCorTexto, F::kCorTexto, F::kCorAzulEscuro, F::kCorTexto}));
  EXPECT_EQ(F::kCorAzulEscuro, 0x804000);
  EXPECT_TRUE(fr.VerificarDetalheEvento());
  EXPECT_EQ(fr.MemTableEhFunc.FieldByName("Avos13")->DataType(), pl::ftInteger);
}

}  // namespace
